/*
 * Builds spectators as upright cut-out sprites and brings them to life when a row seats them.
 * Create makes a switched-off node with a figure below it; Init later gives the figure a random
 * look, lights it and may add a flag. Happy and Idle then only pass the row's mood on to the
 * figure's animation. Init reads the crowd through AudienceController::ins, so that must be set
 * first.
 */
#include "match_view/arena/crowd/audience.h"

#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"

namespace screens {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// The draw runs from 0 to 6 and only 0 brings a flag, so about one spectator in seven has one.
constexpr int kSpectatorsAFlag = 7;
constexpr Vec2 kFigureSize{1.32f, 1.65f};
constexpr Vec2 kFlagSize{1.2f};
/// Far enough before the seat that a picture turned to the camera does not cut into it.
constexpr Vec3 kFigurePlace{0, -0.06f, -0.4f};
constexpr Vec3 kFlagPlace{0.45f, 0.6f, -0.3f};

Node& AddCutout(Node& parent, std::string name, Vec3 place, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(place);
  auto& sprite = node.Add<engine::SpriteRenderer>(nullptr, size, engine::SpriteFacing::Upright);
  sprite.pivot = {0.5f, 0};
  sprite.material.blend = engine::BlendMode::Cutout;
  return node;
}

}  // namespace

HandFlag& HandFlag::Create(Node& holder, std::vector<AtlasPage> pictures) {
  auto& flag = AddCutout(holder, "HandFlag", kFlagPlace, kFlagSize).Add<HandFlag>();
  flag.allsp = std::move(pictures);
  return flag;
}

// The pictures must be in allsp before this runs, which is why Create fills it straight after
// adding the component.
void HandFlag::Start() { world().cosmetic_random().Pick(allsp).ShowOn(*FindMaterial(node())); }

Audience& Audience::Create(Node& pool, int columns, int rows) {
  Node& node = pool.AddChild("Audience", false);
  AddCutout(node, "Figure", kFigurePlace, kFigureSize).Add<screens::AnimTile2D>(columns, rows);
  return node.Add<Audience>();
}

void Audience::Init(float brightness) {
  const AudienceController& crowd = *AudienceController::ins;
  AnimTile2D = node().GetInChildren<screens::AnimTile2D>();
  if (AnimTile2D) AnimTile2D->Init(crowd.audiencePool->GetRandomeAudience());
  const engine::Color light{brightness, brightness, brightness, 1};
  SetColor(light);
  if (crowd.InstantiateHand && world().cosmetic_random().Range(0, kSpectatorsAFlag) == 0) {
    hand = &HandFlag::Create(node(), crowd.Hand);
    // SetColor changes one material, the figure's, so the flag has to be given the row's light
    // separately.
    FindMaterial(hand->node())->color = light;
  }
}

void Audience::SetColor(engine::Color color) {
  if (engine::Material* material = FindMaterial(node())) material->color = color;
}

void Audience::Happy() {
  if (AnimTile2D) AnimTile2D->GoExcited();
}

void Audience::Idle() {
  if (AnimTile2D) AnimTile2D->GoIdle();
}

}  // namespace screens
