/*
 * Dresses a body by setting textures and overlays on its parts' materials and by growing hair,
 * beard and eyebrow models on its head. The look supplies most of the texture and model keys,
 * while DressGear writes the gear keys into it from the colour id. DressForMatch runs all the
 * steps; the head must be attached before the face, hair and beard steps, which do nothing without
 * one.
 */
#include "match/athlete/dressing.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/model_instance.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "model/player/player_appearance.h"

namespace match {
namespace {

using engine::ImagePtr;
using engine::Material;
using engine::Node;
using Look = model::PlayerAppearanceClass;

bool IsSet(std::string_view key) { return !key.empty() && key != "none"; }

// The part must have a mesh renderer on it or below it; the result is used unchecked.
Material& MaterialOf(const Node& part) { return part.GetInChildren<engine::MeshRenderer>()->material; }

ImagePtr Texture(const Node& part, std::string_view key) { return part.world().assets().FindTexture(key); }

void Paint(const Node& part, std::string_view key) {
  // An unknown key keeps the texture the part already has, whereas Overlay sets whatever the
  // lookup gives, even null.
  if (ImagePtr texture = Texture(part, key)) MaterialOf(part).main_texture = std::move(texture);
}

/// No key clears the overlay.
void Overlay(const Node& part, std::string_view property, std::string_view key) {
  MaterialOf(part).SetTexture(property, Texture(part, key));
}

void Wear(Node& protector, std::string_view key, bool worn) {
  protector.SetActive(worn);
  if (worn) Paint(protector, key);
}

/// Returns the model placed at `point`, or the point itself when there is none.
Node* Grow(Node& point, std::string_view model_key, std::string_view texture_key) {
  Node* grown = IsSet(model_key) ? engine::InstantiateModel(point, model_key) : nullptr;
  if (!grown) return &point;
  // MaterialOf would fail on a model without a renderer, so such a model stays unpainted.
  if (grown->GetInChildren<engine::MeshRenderer>()) Paint(*grown, texture_key);
  return grown;
}

}  // namespace

Protectors Protectors::Draw(engine::Random& random) {
  // The hands are drawn one by one, right first, and the feet together last. Another order would
  // give other protectors from the same random sequence.
  const bool right_hand = random.Range(0, 2) == 0;
  const bool left_hand = random.Range(0, 2) == 0;
  return {left_hand, right_hand, random.Range(0, 2) == 0};
}

void DressSkin(Body& body, const Look& look) {
  Paint(*body.Skin, look.BodyColor);
  Overlay(*body.Skin, "_Tattoo", look.BodyTattoo);
}

void DressGear(Body& body, Look& look, std::string_view color_id, Protectors worn) {
  // The keys are written back, so the look records the gear, protectors that are not worn
  // included. A color_id of "3" gives "Socks_3" and "HandProtect_3".
  look.Socks = fmt::format("Socks_{}", color_id);
  look.Shoes = fmt::format("Shoes_{}", color_id);
  look.HandProtectL = look.HandProtectR = fmt::format("HandProtect_{}", color_id);
  look.FootProtectL = look.FootProtectR = fmt::format("FootProtect_{}", color_id);
  Paint(*body.LeftSocks, look.Socks);
  Paint(*body.RightSocks, look.Socks);
  Paint(*body.Shoes, look.Shoes);
  Wear(*body.LeftHand, look.HandProtectL, worn.left_hand);
  Wear(*body.RightHand, look.HandProtectR, worn.right_hand);
  Wear(*body.LeftFoot, look.FootProtectL, worn.feet);
  Wear(*body.RightFoot, look.FootProtectR, worn.feet);

  Material& skin = MaterialOf(*body.Skin);
  // Both feet share one key, so the right one's serves for the skin, such as "FootProtect_3_Base".
  const ImagePtr shading = worn.feet ? Texture(*body.Skin, look.FootProtectR + "_Base") : nullptr;
  skin.SetTexture("_Protect", shading);
  // Follows the texture found rather than worn.feet, so the flag is never on without a texture.
  skin.SetFloat("_HaveProtect", shading ? 1 : 0);
}

void DressKit(Body& body, const ImagePtr& kit) {
  if (kit) MaterialOf(*body.Cloth).main_texture = kit;
}

ImagePtr WornKit(const Body& body) { return MaterialOf(*body.Cloth).main_texture; }

void DressNumber(Body& body, int number) { Overlay(*body.Cloth, "_Number", fmt::format("Number{}", number)); }

void DressFace(Body& body, const Look& look) {
  if (!body.Head) return;
  Paint(*body.Head->Face, look.HeadColor);
  // The result is dropped: Eyebrow goes on naming the mounting point, unlike Hair and Beard.
  Grow(*body.Head->Eyebrow, look.Eyebrow, look.EyebrowColor);
}

void DressFaceDetails(Body& body, const Look& look) {
  if (!body.Head) return;
  Paint(*body.Head->Eyes, look.Eye);
  // The eyebrow key serves twice, as a model in DressFace and as a face texture here.
  Overlay(*body.Head->Face, "_Texture2", look.Eyebrow);
  Overlay(*body.Head->Face, "_Texture3", look.HairShort);
  Overlay(*body.Head->Face, "_Texture4", look.BeardShort);
  Overlay(*body.Head->Face, "_Texture5", look.HeadMakeup);
}

void DressHair(Body& body, const Look& look) {
  // An empty colour leaves out the hair model too, not just its paint.
  if (!body.Head || look.HairColor.empty()) return;
  // Hair "H1" with colour "Red" is painted with "H1_Red". Afterwards Hair is the grown model, so
  // another call would grow inside it.
  body.Head->Hair = Grow(*body.Head->Hair, look.Hair, look.Hair + "_" + look.HairColor);
}

void DressBeard(Body& body, const Look& look) {
  if (body.Head) body.Head->Beard = Grow(*body.Head->Beard, look.Beard, look.Beard + "_" + look.BeardColor);
}

void DressForMatch(Body& body, Look& look, const ImagePtr& kit, std::string_view color_id, int number) {
  DressSkin(body, look);
  DressGear(body, look, color_id, Protectors::Draw(body.world().cosmetic_random()));
  // The result can be ignored, since the steps that need a head check for it themselves.
  body.AttachHead(look.Head);
  DressFace(body, look);
  DressFaceDetails(body, look);
  DressHair(body, look);
  DressBeard(body, look);
  DressKit(body, kit);
  DressNumber(body, number);
}

}  // namespace match
