#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "platform/window/window.h"
#include "tests/support/test_world.h"

namespace platform {
namespace {

TEST(ScenePicture, AThingThatHasGoneIsNotKeptAliveByTheLastPictureThatShowedIt) {
  Window window{{"Test", 320, 180, true}};
  test::TestWorld world;
  window.Pump(world);
  engine::Renderer renderer(test::SharedAssets());
  world.Spawn<engine::Camera>().node().SetLocalPosition({0, 0, -4});

  auto shape = std::make_shared<engine::Mesh>(*engine::Mesh::Sphere());
  const std::weak_ptr<const engine::Mesh> drawn = shape;
  engine::Node& ball = world.root().AddChild("Ball");
  ball.Add<engine::MeshRenderer>(std::move(shape));
  EXPECT_EQ(renderer.Draw(world, {}).draw_calls, 1);
  engine::Renderer::Finish();

  // A match's cast goes at its end; the next match's cast is painted in its first picture, and must not meet
  // the last one there.
  ball.Destroy();
  world.Tick(0.02f);
  EXPECT_TRUE(drawn.expired());
  EXPECT_EQ(renderer.Draw(world, {}).draw_calls, 0);
}

}  // namespace
}  // namespace platform
