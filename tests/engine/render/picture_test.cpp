/*
 * Checks what a camera gathers for drawing and where it projects points. The fixture owns a world,
 * a camera and one draw list; tests place nodes, call SeenBy to fill, cull and sort that list,
 * then read the draws. No graphics output is compared, just positions, counts and order.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/figure/mesh_merger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/draw_order.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class Picture : public testing::Test {
 protected:
  static Node& Place(Node& parent, Vec3 position) {
    Node& node = parent.AddChild("Thing");
    node.SetLocalPosition(position);
    return node;
  }
  // Refills the one shared list, so a reference from an earlier call shows the newer picture. Copy
  // a draw that has to outlive the next call.
  const DrawList& SeenBy(const Camera& viewer) {
    list_.Gather(viewer, glm::ivec2(world_.screen().pixels));
    CullAndSort(list_);
    return list_;
  }

  test::TestWorld world_;
  // Spawned from world_ while the fixture is being built, so it must stay declared after it.
  Camera& camera_ = world_.Spawn<Camera>();
  DrawList list_;
};

TEST_F(Picture, ProjectsIntoCanvasUnitsByFocalLengthAndLensShift) {
  world_.screen().pixels = {2400, 1080};
  camera_.node().SetLocalPosition({-10, 1, 0});
  camera_.node().SetLocalEulerAngles({0, 90, 0});
  // The camera's scale must not reach the projection; the depth below stays 10, not 10 / 1.2.
  camera_.node().SetLocalScale(1.2f);
  const Vec3 point(0, 6, -2.5f);
  // Turned to look along +x, the camera has the point 10 ahead, 2.5 to the right and 5 up. The
  // canvas is 720 units high here, and the starting lens gives 72 units per metre at that depth:
  // 2.5 * 72 = 180 and 5 * 72 = 360.
  EXPECT_LT(glm::distance(camera_.WorldToScreenPoint(point), Vec3(180, 360, 10)), 0.01);
  EXPECT_LT(camera_.WorldToScreenPoint({-11, 1, 0}).z, 0);

  camera_.SetFieldOfView(90);
  camera_.lens_shift = {-0.05f, 0.1f};
  EXPECT_FLOAT_EQ(camera_.focal_length, 12);
  // At 90 degrees the scale halves to 36 units per metre, giving 90 and 180. The shift then moves
  // the picture against its sign by a share of the 1600 by 720 canvas: 0.05 * 1600 = 80 and 0.1 *
  // 720 = 72.
  EXPECT_LT(glm::distance(camera_.WorldToScreenPoint(point), Vec3(90 + 80, 180 - 72, 10)), 0.01);
}

TEST_F(Picture, TheMainCameraIsTheLastOneSwitchedOnAndNeverSeesAStage) {
  Camera& replay = world_.Spawn<Camera>();
  Node& stage = Place(world_.root(), {0, 0, 3});
  stage.Add<Stage>();
  const Camera& staged = Place(stage, {0, 0, -4}).Add<Camera>();
  Place(stage, {0, 0, 0}).Add<MeshRenderer>(Mesh::Sphere());
  // The staged camera was added last of all, yet it is passed over because it stands under a
  // Stage.
  EXPECT_EQ(Camera::Main(), &replay);
  replay.SetActive(false);
  EXPECT_EQ(Camera::Main(), &camera_);

  EXPECT_EQ(SeenBy(camera_).meshes.size(), 0);
  // Even a stage shrunk to nothing is still drawn by its own camera.
  stage.SetLocalScale(0);
  EXPECT_EQ(SeenBy(staged).meshes.size(), 1);
}

TEST_F(Picture, CullsWhatIsOutsideAndSortsGlassFromTheBack) {
  for (const Vec3 position :
       {Vec3(0, 0, 4), Vec3(0, 0, -4), Vec3(9.2f, 0, 10), Vec3(12, 0, 10), Vec3(0, 0, 7)}) {
    Node& node = Place(world_.root(), position);
    node.Add<MeshRenderer>(Mesh::Sphere()).material.blend = BlendMode::Transparent;
    node.Add<SpriteRenderer>(SoftDisc());
  }
  std::vector<float> meshes, sprites;
  for (const MeshDraw& draw : SeenBy(camera_).meshes) meshes.push_back(draw.world[3].z);
  // Reads the list that the SeenBy call in the loop above has just filled.
  for (const SpriteDraw& draw : list_.sprites) sprites.push_back(draw.quad.corners[0].z);
  // The spheres behind the camera and at x = 12 are gone, while the one at x = 9.2 stays. They
  // were added as 4, 10, 7, so this order comes from the sort.
  EXPECT_EQ(meshes, std::vector<float>({10, 7, 4}));
  EXPECT_EQ(sprites, meshes);
}

TEST_F(Picture, SolidSpritesGoByOrderSoThatWhatStandsInFrontIsDrawnFirst) {
  for (const auto& [z, order] : {std::pair(4.0f, 2), {7.0f, 1}, {10.0f, 2}, {5.0f, 1}}) {
    auto& sprite = Place(world_.root(), {0, 0, z}).Add<SpriteRenderer>(SoftDisc());
    sprite.material.blend = BlendMode::Cutout;
    sprite.order = order;
  }
  std::vector<float> drawn;
  for (const SpriteDraw& draw : SpritesIn(SeenBy(camera_), DrawLayer::Solid))
    drawn.push_back(draw.quad.corners[0].z);
  // Order 1 goes before order 2, and sprites of equal order keep the sequence they were added in,
  // whatever their depth: 7 before 5, but 4 before 10.
  EXPECT_EQ(drawn, std::vector<float>({7, 5, 4, 10}));
}

TEST_F(Picture, AMergedFigureIsOneDrawThatIsRebuiltOnlyWhenAPartChanges) {
  Node& figure = Place(world_.root(), {0, 0, 5});
  figure.Add<MeshMerger>();
  auto& hat = Place(figure, kUp).Add<MeshRenderer>(Mesh::Quad());
  Place(figure, {0, 0, 0}).Add<MeshRenderer>(Mesh::Quad()).material.main_texture = SoftDisc();
  ASSERT_EQ(SeenBy(camera_).meshes.size(), 1);
  // A copy, because the calls below refill the list.
  const MeshDraw first = list_.meshes[0];
  const Atlas::Cell& small = first.atlas->cells.at(0);
  EXPECT_GE(small.corner.x, first.atlas->cells.at(1).size.x) << "the cells overlap";

  hat.node().SetLocalY(2);
  const MeshDraw& moved = SeenBy(camera_).meshes[0];
  EXPECT_EQ(moved.atlas, first.atlas);
  // Moving a part changes just its joint matrix. The vertex names its joint, and column 3 of that
  // matrix holds the position.
  EXPECT_EQ(moved.joints[moved.mesh->vertices[0].joints.x][3].y, 2);

  hat.material.SetTexture("_Tattoo", SoftDisc());
  EXPECT_NE(SeenBy(camera_).meshes[0].atlas, first.atlas);
  hat.SetActive(false);
  // One quad is left: two triangles, six indices.
  EXPECT_EQ(SeenBy(camera_).meshes[0].mesh->indices.size(), 6);
}

TEST_F(Picture, ParticlesAndTrailsLastTheirTime) {
  Node& ball = Place(world_.root(), {0, 0, 5});
  auto& sparks = ball.Add<ParticleEmitter>(ParticleEmitter::Settings{.rate = 20, .lifetime = Vec2(0.5f)});
  auto& trail = ball.Add<TrailRenderer>();
  sparks.Emit(4);
  EXPECT_EQ(SeenBy(camera_).sprites.size(), 4);
  for (int frame = 0; frame < 10; ++frame) {
    ball.SetLocalX(0.2f * static_cast<float>(frame));
    world_.Tick(0.08f);
  }
  // Twenty a second, each living 0.5 s, settle at 10. The burst of four is gone by then, as the
  // frames add up to 0.8 s.
  EXPECT_NEAR(sparks.ParticleCount(), 10, 1);
  sparks.SetEnabled(false);
  // With the emitter off just the trail is left, and four points are joined by three pieces.
  EXPECT_EQ(SeenBy(camera_).sprites.size(), 3) << "the four points of the last 0.3 s";
  trail.emitting = false;
  world_.Run(0.4f);
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace engine
