#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_renderer.h"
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
  // Straight into the window, so that the only draws counted are the scene's own.
  world.display().quality_level = 1;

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

// A camera inside a closed hall does not clear the colour: whatever the scene leaves uncovered keeps the last
// picture's. High quality draws into a picture of its own and smooths it into the window, low straight into
// the window.
TEST(ScenePicture, ACameraThatLeavesTheColourDrawsOverTheLastPicture) {
  const Window window({.width = 640, .height = 360, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  auto& camera = world.Spawn<engine::Camera>();
  camera.node().SetLocalPosition({0, 0, -4});
  world.root().AddChild("Ball").Add<engine::MeshRenderer>(engine::Mesh::Sphere());
  const auto corner = [&](engine::Color background) {
    camera.background = background;
    engine::DrawStatistics statistics;
    renderer->DrawMainCamera(world, 640, 360, false, statistics);
    const engine::Image picture = window.Capture();
    return std::array{picture.Pixels()[0], picture.Pixels()[1], picture.Pixels()[2]};
  };
  using Rgb = std::array<std::uint8_t, 3>;

  for (const int quality : {1, 2}) {
    SCOPED_TRACE(quality);
    world.display().quality_level = quality;
    camera.clear_color = true;
    EXPECT_EQ(corner({1, 0, 0, 1}), (Rgb{255, 0, 0}));
    camera.clear_color = false;
    EXPECT_EQ(corner({0, 0, 1, 1}), (Rgb{255, 0, 0}));
    camera.clear_color = true;
    EXPECT_EQ(corner({0, 0, 1, 1}), (Rgb{0, 0, 255}));
  }
}

// A posed figure inside a screen is drawn once; its picture is shown again until the view's size changes.
TEST(ScenePicture, AStillViewIsDrawnOnceForEachSize) {
  const Window window({.width = 320, .height = 180, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  engine::Node& stage = world.root().AddChild("Stage");
  stage.Add<engine::Stage>();
  auto& camera = stage.AddChild("Camera").Add<engine::Camera>();
  camera.node().SetLocalPosition({0, 0, -4});
  stage.AddChild("Ball").Add<engine::MeshRenderer>(engine::Mesh::Sphere());
  const auto draw = [&](int side) {
    engine::DrawStatistics statistics;
    const unsigned picture = renderer->DrawView(camera, side, side, statistics);
    return std::pair{picture, statistics.draw_calls};
  };

  camera.still = true;
  const auto [first, calls] = draw(64);
  EXPECT_NE(first, 0U);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(draw(64), std::pair(first, 0));
  EXPECT_EQ(draw(96).second, 1);
  EXPECT_EQ(draw(96).second, 0);
  camera.still = false;
  EXPECT_EQ(draw(96).second, 1);
}

// The soft disc is worked out per pixel rather than read from its texture; it must look like the texture, as
// a copy of it that is read shows.
TEST(ScenePicture, TheSoftDiscLooksLikeItsTexture) {
  const Window window({.width = 320, .height = 180, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  world.display().quality_level = 1;
  auto& camera = world.Spawn<engine::Camera>();
  camera.node().SetLocalPosition({0, 0, -4});
  camera.background = {0, 0, 0, 1};
  // Somewhat larger on the screen than its texels, and off centre, so that it is read between them.
  auto& sprite = world.root().AddChild("Disc").Add<engine::SpriteRenderer>(nullptr, engine::Vec2(2.3f));
  sprite.node().SetLocalPosition({0.13f, 0.07f, 0});
  const auto picture = [&](engine::ImagePtr disc) {
    sprite.material.main_texture = std::move(disc);
    engine::DrawStatistics statistics;
    renderer->DrawMainCamera(world, 320, 180, false, statistics);
    return window.Capture().Pixels();
  };

  const std::vector<std::uint8_t> worked_out = picture(engine::SoftDisc());
  const engine::Image& disc = *engine::SoftDisc();
  const std::vector<std::uint8_t> read =
      picture(std::make_shared<engine::Image>(disc.Width(), disc.Height(), disc.Pixels()));
  ASSERT_EQ(worked_out.size(), read.size());
  int most_apart = 0, brightest = 0, lit = 0;
  for (size_t i = 0; i < read.size(); i += 4) {
    most_apart = std::max(most_apart, std::abs(worked_out[i] - read[i]));
    brightest = std::max<int>(brightest, read[i]);
    lit += read[i] > 0;
  }
  EXPECT_LE(most_apart, 2);
  EXPECT_EQ(brightest, 255);
  EXPECT_GT(lit, 3000);
}

}  // namespace
}  // namespace platform
