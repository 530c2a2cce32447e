/*
 * Sets up a small world with a court, its surround and a camera, dresses athletes from the game's
 * own data and renders them to JPEG. Athletes stay in the world until the studio goes, so each
 * picture with a different cast takes a new studio. Drawing does not advance time: a caller that
 * wants movement ticks the world itself.
 */
#include "tools/gallery/studio.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/render/gl/gl.h"
#include "engine/render/mesh_renderer.h"
#include "match/athlete/dressing.h"
#include "model/player/player_appearance.h"

namespace gallery {
namespace {

using engine::Color;
using engine::Vec3;

struct Kit {
  std::string AssetId;
  std::string ColorId;
};
BOOST_DESCRIBE_STRUCT(Kit, (), (AssetId, ColorId))

struct Catalogue {
  // The type is qualified because the member takes over the name `Kit` inside this struct.
  std::vector<gallery::Kit> Kit;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (), (Kit))

/// Both are coprime to their lists' lengths, so that neighbours differ.
constexpr int kLookStride = 9;
constexpr int kNumberStride = 7;
// Numbers run from 1 to 24: index 5 gives 35 % 24 + 1 = 12. They repeat after 24 athletes.
constexpr int kShirtNumbers = 24;
constexpr Color kBackdrop = Color::Hex(0x16325C);
constexpr Color kSurround = Color::Hex(0x1F78B8);
constexpr Color kCourt = Color::Hex(0xEE8A3C);

// The quad stands upright until it is turned by 90 degrees about x, so the two parts of `size`
// become its extent along x and z.
void AddFloor(engine::Node& parent, Color color, engine::Vec2 size, float height) {
  engine::Node& floor = parent.AddChild("Floor");
  floor.SetLocalY(height);
  floor.SetLocalEulerAngles({90, 0, 0});
  floor.SetLocalScale({size, 1});
  floor.Add<engine::MeshRenderer>(engine::Mesh::Quad()).material.color = color;
}

}  // namespace

Studio::Studio(engine::Assets& assets, int width, int height)
    : window_({.width = width, .height = height, .offscreen = true}),
      renderer_(engine::MakeSceneRenderer(assets)),
      world_(assets, 1),
      camera_(world_.root().AddChild("Camera").Add<engine::Camera>()) {
  window_.Pump(world_);
  camera_.background = kBackdrop;
  AddFloor(world_.root(), kCourt, {18, 9}, 0);
  // Slightly lower than the court, because two surfaces at one height would flicker through each
  // other.
  AddFloor(world_.root(), kSurround, {60, 24}, -0.01f);
}

// Nodes are switched off and not destroyed, so `camera_` stays a valid reference. Athletes added
// earlier under the root vanish too; nodes added afterwards are unaffected.
void Studio::ClearSet() {
  for (engine::Node* part : world_.root().Children()) part->SetActive(false);
}

// The index doubles as the kit index, which does not wrap around: a cast of fourteen needs at
// least fourteen kits in the data.
match::Body& Studio::AddAthlete(int index, Vec3 position, float heading) {
  return AddAthlete(index, index, position, heading);
}

match::Body& Studio::AddAthlete(int index, int kit_index, Vec3 position, float heading) {
  engine::Assets& assets = world_.assets();
  auto looks = engine::json::Read<model::AppearanceDataControl>(assets.ReadText("data/AppearanceData.json"))
                   .AppearanceCollection;
  model::PlayerAppearanceClass& look = looks.at(index * kLookStride % looks.size());
  match::Body& body = *match::Body::Create(world_.root(), look.Body);
  // Seeded just before dressing, so that the random choices made there are the same for an index
  // in each run.
  world_.cosmetic_random() = engine::Random(index);
  const Kit kit = engine::json::Read<Catalogue>(assets.ReadText("data/GameItemData.json")).Kit.at(kit_index);
  match::DressForMatch(body, look, assets.FindTexture(kit.AssetId), kit.ColorId,
                       index * kNumberStride % kShirtNumbers + 1);
  body.node().SetLocalPosition(position);
  body.node().SetLocalEulerAngles({0, heading, 0});
  return body;
}

void Studio::Aim(Vec3 from, Vec3 at, float focal_length) {
  camera_.node().SetPosition(from);
  camera_.node().LookAt(at);
  camera_.focal_length = focal_length;
}

engine::DrawStatistics Studio::Draw() {
  engine::DrawStatistics statistics;
  const glm::ivec2 size = world_.screen().pixels;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_->DrawMainCamera(world_, size.x, size.y, false, statistics);
  // Blocks until the commands are carried out, which both frame timing and the capture in Save
  // depend on.
  glFinish();
  return statistics;
}

void Studio::Save(const std::string& path) {
  Draw();
  // Flushing inside the condition brings a failed write to light here, where it can still be
  // thrown; the stream's destructor would swallow it.
  if (!(std::ofstream(path, std::ios::binary) << window_.Capture().EncodeJpeg() << std::flush)) {
    throw std::runtime_error("Cannot write " + path);
  }
}

}  // namespace gallery
