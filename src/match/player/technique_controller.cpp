/*
 * Loads the techniques from a tuning file and works out where a player must stand for one of them
 * to meet a given point. Each technique becomes a child node at its action point, so scaling,
 * turning and moving the controller's node carries all of them along. `FitTo` comes before
 * `Place`, which relies on the size and the origin it sets.
 */
#include "match/player/technique_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "match/court/vec3_json.h"
#include "match/game/game_speed.h"

namespace match {

using engine::Vec3;

// A field left out of this list is invisible to code that goes by the description.
BOOST_DESCRIBE_STRUCT(TechniqueData, (), (Technique_Name, Anim_Len, Technique_Rotation, Type, actionPoint))

struct TechniqueFile {
  std::vector<TechniqueData> techniques;
};
BOOST_DESCRIBE_STRUCT(TechniqueFile, (), (techniques))

float TechniqueData::AnimLen() const { return Anim_Len / GameSpeed(); }

TechniqueController& TechniqueController::Create(engine::Node& parent) {
  engine::Node& node = parent.AddChild("TechniqueController");
  const std::string text = parent.world().assets().ReadText("tuning/techniques.json");
  for (const TechniqueData& data : engine::json::Read<TechniqueFile>(text).techniques) {
    node.AddChild(data.Technique_Name).Add<TechniqueObject>(data).node().SetLocalPosition(data.actionPoint);
  }
  // Added after the children, so that they exist when `Awake` collects them.
  return node.Add<TechniqueController>();
}

void TechniqueController::Awake() {
  Publish(Ins);
  AllTechnique = node().GetAllInChildren<TechniqueObject>();
  std::erase_if(AllTechnique, [](const TechniqueObject* technique) { return !technique->ActiveSelf(); });
}

// Searches from the back: of two techniques with the same name the later one wins.
const TechniqueObject* TechniqueController::GetTechnique(std::string_view name) const {
  const auto found =
      std::find_if(AllTechnique.rbegin(), AllTechnique.rend(),
                   [&](const TechniqueObject* each) { return each->Data.Technique_Name == name; });
  return found == AllTechnique.rend() ? nullptr : *found;
}

const TechniqueObject& TechniqueController::Require(std::string_view name) const {
  const TechniqueObject* technique = GetTechnique(name);
  if (!technique) throw std::runtime_error(fmt::format("The technique {} is missing", name));
  return *technique;
}

float TechniqueController::GetTechniqueYSyncedWithPlayer(std::string_view name, Vec3 scale) const {
  return Require(name).node().Position().y * scale.y;
}

// The player's scale stretches the action points too: one at height 2 is at 2.2 for a scale of
// 1.1.
void TechniqueController::FitTo(const engine::Node& player) {
  node().SetLocalScale(player.LocalScale());
  node().SetPosition(Vec3(0));
}

void TechniqueController::Place(const TechniqueObject& technique, float heading, Vec3 target) {
  // Turned first, because the action point read below swings round with the heading.
  node().SetEulerAngles({0, heading, 0});
  GetPosWithAngl(technique.node().Position(), target);
}

Vec3 TechniqueController::GetPosWithAngl(Vec3 action_point, Vec3 target) {
  constexpr Vec3 kOnFloor{1, 0, 1};
  // With the node at the origin, an action point of (1, 2, 0) and a target of (5, 2.5, 3) put it
  // at (4, 0.5, 3), and (4, 0, 3) is returned. The node's own height is left out of the sum, so it
  // has to start at 0.
  node().SetPosition(target + (node().Position() * kOnFloor - action_point));
  return node().Position() * kOnFloor;
}

void TechniqueController::SetToTransform(const engine::Node& other) {
  node().SetPosition(other.Position());
  node().SetRotation(other.Rotation());
}

}  // namespace match
