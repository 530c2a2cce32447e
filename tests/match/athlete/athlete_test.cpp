/*
 * Checks athlete bodies and their clothing against the assets of the test world. Two tests are
 * driven by data: they read the JSON tables of looks and kits, build the texture and model keys
 * that these imply, and look each one up. The other two dress a body and read the result back from
 * the materials of its parts. Each test gets a world and a base body of its own, so nothing worn
 * in one test carries over to the next.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/model.h"
#include "engine/json/json.h"
#include "engine/render/mesh_renderer.h"
#include "match/athlete/dressing.h"
#include "model/player/player_appearance.h"
#include "tests/support/test_world.h"

namespace match {
namespace {

using Look = model::PlayerAppearanceClass;
using Names = std::vector<std::string>;

// The part must have a mesh renderer among its children, because the pointer found is dereferenced
// at once.
const engine::Material& MaterialOf(const engine::Node* part) {
  return part->GetInChildren<engine::MeshRenderer>()->material;
}

class Athlete : public testing::Test {
 protected:
  engine::ImagePtr Texture(std::string_view key) { return world_.assets().FindTexture(key); }

  test::TestWorld world_;
  // Members are initialised in the order of declaration, so world_ has to stay above body_, which
  // is created under its root.
  Body& body_ = *Body::Create(world_.root(), kBaseBody);
};

TEST_F(Athlete, EveryKeyOfEveryLookLoads) {
  const auto looks =
      engine::json::Read<model::AppearanceDataControl>(world_.assets().ReadText("data/AppearanceData.json"));
  ASSERT_FALSE(looks.AppearanceCollection.empty());
  for (const Look& look : looks.AppearanceCollection) {
    // An empty key and "none" both mean that nothing was chosen, and such keys pass below without
    // a lookup.
    const auto set = [](const std::string& key) { return !key.empty() && key != "none"; };
    Names textures = {look.BodyColor, look.BodyTattoo,   look.HeadColor, look.HeadMakeup, look.Eye,
                      look.Eyebrow,   look.EyebrowColor, look.HairShort, look.BeardShort};
    // The texture key joins model and colour, so hair "H_01" with colour "02" needs "H_01_02".
    // Without the check, a hair of "none" would become "none_02" and no longer be recognised as
    // unset.
    if (set(look.Hair)) textures.push_back(look.Hair + "_" + look.HairColor);
    if (set(look.Beard)) textures.push_back(look.Beard + "_" + look.BeardColor);
    for (const std::string& key : textures) EXPECT_TRUE(!set(key) || Texture(key)) << look.Id << ": " << key;
    // The eyebrow key has to name both a texture, checked above, and a model.
    for (const std::string& key : {look.Hair, look.Beard, look.Eyebrow}) {
      EXPECT_TRUE(!set(key) || engine::FindModel(world_.assets(), key)) << look.Id << ": " << key;
    }
    Body* body = Body::Create(world_.root(), look.Body);
    // The && turns a body that did not load into a failed expectation instead of a null
    // dereference.
    EXPECT_TRUE(body && body->AttachHead(look.Head)) << look.Id;
  }
}

TEST_F(Athlete, EveryKitHasItsGearAndEveryNumberItsTexture) {
  Names keys;
  const nlohmann::json items = nlohmann::json::parse(world_.assets().ReadText("data/GameItemData.json"));
  for (const nlohmann::json& item : items.at("Kit")) {
    const std::string color = item.at("ColorId");
    keys.insert(keys.end(), {item.at("AssetId"), "Socks_" + color, "Shoes_" + color, "HandProtect_" + color,
                             "FootProtect_" + color, "FootProtect_" + color + "_Base"});
  }
  // This has to come before the numbers are added, since they would fill the list even if the
  // table had no kits.
  ASSERT_FALSE(keys.empty());
  for (int number = 1; number <= 99; ++number) keys.push_back(fmt::format("Number{}", number));
  for (const std::string& key : keys) EXPECT_TRUE(Texture(key)) << key;
}

TEST_F(Athlete, GearTakesTheKitColourAndTheKneeShadingNeedsThePads) {
  Look look;
  // Only left_hand departs from its default, so the right hand stays visible and the pads' base
  // texture lies over the skin.
  DressGear(body_, look, "03", {.left_hand = false});
  EXPECT_EQ(look.Socks, "Socks_03");
  EXPECT_EQ(MaterialOf(body_.RightSocks).main_texture, Texture("Socks_03"));
  EXPECT_FALSE(body_.LeftHand->ActiveSelf());
  EXPECT_TRUE(body_.RightHand->ActiveSelf());
  EXPECT_EQ(MaterialOf(body_.Skin).ShownOverlays()[0], Texture("FootProtect_03_Base"));

  // A colour without textures leaves the socks as the call before dressed them, but the knee
  // shading is switched off.
  DressGear(body_, look, "NoSuchColour", {});
  EXPECT_EQ(MaterialOf(body_.RightSocks).main_texture, Texture("Socks_03"));
  EXPECT_EQ(MaterialOf(body_.Skin).GetFloat("_HaveProtect"), 0);
  // A new body still wears other shoes, which shows that dressing the first one did not alter a
  // material that bodies share.
  EXPECT_NE(MaterialOf(Body::Create(world_.root(), kBaseBody)->Shoes).main_texture, Texture("Shoes_03"));
}

TEST_F(Athlete, HairNeedsAColourButABeardDoesNotAndAWrongModelIsRefused) {
  EXPECT_EQ(Body::Create(world_.root(), "Head_01"), nullptr);
  EXPECT_FALSE(body_.AttachHead("H_01"));
  // Neither HairColor nor BeardColor is set: the hair model is then left out, while the beard
  // model is still attached.
  Look look{.Beard = "B_01", .Hair = "H_01", .HairShort = "HairShort_01"};
  DressForMatch(body_, look, Texture("Kit_02"), "02", 17);
  ASSERT_TRUE(body_.Head);
  EXPECT_EQ(body_.node().FindDescendant("H_01"), nullptr);
  EXPECT_EQ(body_.Head->Beard->Name(), "B_01");
  EXPECT_EQ(MaterialOf(body_.Head->Face).GetTexture("_Texture3"), Texture("HairShort_01"));
  EXPECT_EQ(MaterialOf(body_.Cloth).GetTexture("_Number"), Texture("Number17"));
}

}  // namespace
}  // namespace match
