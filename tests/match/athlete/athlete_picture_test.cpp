/*
 * Draws one dressed athlete into an offscreen window and compares the captured pictures pixel by
 * pixel. Each test builds its own driver guard, window, renderer and world, and a local lambda
 * that draws one frame and captures it, so shots within a test share the same scene. The limits
 * are relative, either to the area the figure covers or to the change a one-pixel shift makes, so
 * no stored reference picture is needed.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/figure/mesh_merger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_renderer.h"
#include "match/athlete/dressing.h"
#include "model/player/player_appearance.h"
#include "platform/window/window.h"
#include "tests/support/graphics_driver.h"
#include "tests/support/test_world.h"

namespace match {
namespace {

// Window and drawn picture share this side, 160000 pixels in all, so the coverage checks below ask
// for more than 16000.
constexpr int kSide = 400;

// Both pictures must have the same size, since the first one's length bounds the reads from both.
// The fourth entry of each pixel is skipped.
int DifferingPixels(const engine::Image& one, const engine::Image& other) {
  // Compared with the three channels' sum: differences of 16, 16 and 16 make 48 and do not count,
  // 17, 16 and 16 do.
  constexpr int kVisible = 48;
  int count = 0;
  for (size_t at = 0; at < one.Pixels().size(); at += 4) {
    int difference = 0;
    for (size_t c = at; c < at + 3; ++c) difference += std::abs(one.Pixels()[c] - other.Pixels()[c]);
    count += difference > kVisible;
  }
  return count;
}

/// All the channels' differences added up, in whole steps of colour.
double Difference(const engine::Image& one, const engine::Image& other) {
  double sum = 0;
  for (size_t at = 0; at < one.Pixels().size(); at += 4) {
    for (size_t c = at; c < at + 3; ++c) sum += std::abs(one.Pixels()[c] - other.Pixels()[c]);
  }
  // A pixel going from black to white adds 3. Nothing is cut off here, so faint changes that
  // DifferingPixels ignores still add up.
  return sum / 255;
}

TEST(AthletePicture, OneMergedDrawLooksLikeItsSeparateParts) {
  // Declared first and so destroyed last, after the renderer and the window.
  const test::GraphicsDriverAllocations driver;
  const platform::Window window({.width = kSide, .height = kSide, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  world.display().quality_level = 1;
  world.Spawn<engine::Camera>().node().SetLocalPosition({0, 1.2f, -1.3f});
  engine::DrawStatistics statistics;
  const auto shoot = [&] {
    // The assignment clears the counters and passes the same variable on, so they describe the
    // latest shot only.
    renderer->DrawMainCamera(world, kSide, kSide, false, statistics = {});
    return window.Capture();
  };
  // Taken before the body exists, so whatever later differs from it is the figure.
  const engine::Image empty = shoot();

  Body& body = *Body::Create(world.root(), kBaseBody);
  model::PlayerAppearanceClass look{
      .BodyColor = "BlackM", .BodyTattoo = "Tattoo_01", .Hair = "H_01", .HairColor = "Yellow"};
  DressForMatch(body, look, world.assets().FindTexture("Kit_03"), "Red", 88);
  body.node().SetLocalEulerAngles({0, 170, 0});
  body.animator().Play("BLK");
  // The world does not run again after this, so both shots below catch the same pose.
  world.Run(0.2f);
  for (auto* part : body.node().GetAllInChildren<engine::MeshRenderer>()) part->material.sheen = true;
  const engine::Image merged = shoot();
  // Must be read before the next shot clears the counters.
  EXPECT_LE(statistics.draw_calls, 2);
  body.node().Get<engine::MeshMerger>()->SetEnabled(false);
  const engine::Image separate = shoot();

  const int covered = DifferingPixels(separate, empty);
  EXPECT_GT(covered, kSide * kSide / 10);
  // Integer division: with 16001 pixels covered the limit is 160, so at most 159 may differ.
  EXPECT_LT(DifferingPixels(merged, separate), covered / 100);
}

TEST(AthletePicture, FarAwayItIsDrawnWithFewerTrianglesThatLookTheSame) {
  const test::GraphicsDriverAllocations driver;
  const platform::Window window({.width = kSide, .height = kSide, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  auto& camera = world.Spawn<engine::Camera>();
  engine::DrawStatistics statistics;
  const auto shoot = [&] {
    renderer->DrawMainCamera(world, kSide, kSide, false, statistics = {});
    return window.Capture();
  };

  Body& body = *Body::Create(world.root(), kBaseBody);
  model::PlayerAppearanceClass look{.BodyColor = "Europe",
                                    .HeadColor = "HeadColor_Europe",
                                    .Beard = "B_06",
                                    .BeardColor = "Black",
                                    .Hair = "H_08",
                                    .HairColor = "Black",
                                    .Eye = "Eye_Brown",
                                    .Eyebrow = "E_02",
                                    .EyebrowColor = "Eyebrow_Black"};
  DressForMatch(body, look, world.assets().FindTexture("Kit_02"), "02", 14);
  body.node().SetLocalEulerAngles({0, 200, 0});
  body.animator().Play("BLK");
  world.Run(0.2f);
  for (auto* part : body.node().GetAllInChildren<engine::MeshRenderer>()) part->material.sheen = true;
  auto& merger = *body.node().Get<engine::MeshMerger>();
  merger.coarser_made_aside = false;
  // Moves the camera and leaves the figure and its pose alone, so two shots differ only by
  // position and by the coarser switch.
  const auto shoot_from = [&](engine::Vec3 position, bool coarser) {
    camera.node().SetLocalPosition(position);
    merger.coarser_when_small = coarser;
    return shoot();
  };
  // Where a coarser level takes over, it changes the picture less than moving the figure by one pixel does:
  // the match's picture has one sample a pixel at either quality, and its edges step by whole pixels before
  // high quality smooths them.
  struct Case {
    int quality;
    float pixels;
    std::array<float, 2> distances;
  };
  for (const Case& test : {Case{2, 1.0f, {4.8f, 9.5f}}, Case{1, 1.0f, {4.8f, 9.5f}}}) {
    world.display().quality_level = test.quality;
    for (const float distance : test.distances) {
      const engine::Vec3 from(0, 1, -distance);
      const engine::Image full = shoot_from(from, false);
      // Kept in a copy because the next shot overwrites the statistics.
      const int all_triangles = statistics.triangles;
      const engine::Image coarse = shoot_from(from, true);
      // Still the coarse shot's count. If the full figure has 1000 triangles, the coarse one may
      // have at most 665.
      EXPECT_LT(statistics.triangles, all_triangles * 2 / 3) << test.quality << " " << distance;
      // Through the camera's 24 mm lens a pixel spans the distance over the picture's height.
      const float shift = test.pixels * distance / static_cast<float>(kSide);
      // The yardstick: full triangles again, with the camera moved sideways by 4.8 / 400 = 0.012
      // at the nearer distance.
      const engine::Image moved = shoot_from(from + engine::Vec3(shift, 0, 0), false);
      EXPECT_LT(DifferingPixels(coarse, full), DifferingPixels(moved, full))
          << test.quality << " " << distance;
      // The count above catches clearly visible pixels; this sum also catches many faint changes
      // spread over the figure.
      EXPECT_LT(Difference(coarse, full), Difference(moved, full)) << test.quality << " " << distance;
    }
  }
}

// High quality draws into a picture of its own and smooths its edges on the way into the window.
TEST(AthletePicture, HighQualityReachesTheWindowFrameAfterFrameWithOnlyItsEdgesSmoothed) {
  const test::GraphicsDriverAllocations driver;
  const platform::Window window({.width = kSide, .height = kSide, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  test::TestWorld world;
  world.Spawn<engine::Camera>().node().SetLocalPosition({0, 1.2f, -1.3f});
  const auto shoot = [&](int quality) {
    // Set before each draw, so one renderer and window go through levels 2, 1, 2 and 2 in turn.
    world.display().quality_level = quality;
    engine::DrawStatistics statistics;
    renderer->DrawMainCamera(world, kSide, kSide, false, statistics);
    return window.Capture();
  };
  const auto changed = [](const engine::Image& one, const engine::Image& other) {
    // Exact, unlike DifferingPixels: a single channel off by one counts as a change.
    return one.Pixels() != other.Pixels();
  };
  const engine::Image empty = shoot(2);
  Body& body = *Body::Create(world.root(), kBaseBody);
  model::PlayerAppearanceClass look{.BodyColor = "BlackM", .Hair = "H_01", .HairColor = "Yellow"};
  DressForMatch(body, look, world.assets().FindTexture("Kit_03"), "Red", 7);
  // The only run of the world in this test; the exact match of the last two shots relies on the
  // pose standing still from here.
  world.Run(0.2f);
  const engine::Image low = shoot(1);
  const engine::Image high = shoot(2);
  const engine::Image again = shoot(2);

  const int covered = DifferingPixels(low, empty);
  EXPECT_GT(covered, kSide * kSide / 10);
  EXPECT_TRUE(changed(high, low)) << "the edges are smoothed";
  // Smoothing may touch only a small part: with 20000 pixels covered, fewer than 2000 may visibly
  // differ.
  EXPECT_LT(DifferingPixels(high, low), covered / 10);
  // A second high quality frame must equal the first, so nothing may carry over from one frame to
  // the next.
  EXPECT_FALSE(changed(again, high));
}

}  // namespace
}  // namespace match
