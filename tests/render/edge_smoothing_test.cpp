#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "platform/window/window.h"
#include "tests/support/test_world.h"

namespace platform {
namespace {

constexpr int kWidth = 640, kHeight = 360;

// A white square turned by a sixth of a right angle, on black: its edges step across rows and columns.
class EdgeSmoothing : public testing::Test {
 protected:
  EdgeSmoothing() {
    window_.Pump(world_);
    auto& camera = world_.Spawn<engine::Camera>();
    camera_ = &camera;
    camera.node().SetLocalPosition({0, 0, -4});
    camera.background = {0, 0, 0, 1};
    engine::Material white;
    white.unlit = true;
    white.color = {1, 1, 1, 1};
    engine::Node& square = world_.root().AddChild("Square");
    square.Add<engine::MeshRenderer>(engine::Mesh::Quad(), white);
    square.SetLocalScale(2.0f);
    square.SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> / 12, engine::Vec3(0, 0, 1)));
  }

  engine::Image Draw(int quality, const engine::QuadList& canvas = {}) {
    world_.display().quality_level = quality;
    renderer_.Draw(world_, canvas);
    engine::Renderer::Finish();
    return window_.Capture();
  }

  static int Red(const engine::Image& picture, int x, int y) {
    return picture.Pixels()[static_cast<std::size_t>((y * picture.Width() + x) * 4)];
  }

  Window window_{{"Test", kWidth, kHeight, true}};
  engine::Camera* camera_ = nullptr;
  test::TestWorld world_;
  engine::Renderer renderer_{test::SharedAssets()};
};

// The canvas goes before the 3D picture where the window keeps an alpha channel, and after it where not.
class CanvasOverTheSmoothedPicture : public EdgeSmoothing, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !engine::GpuFeatures::Detect().window_alpha) GTEST_SKIP() << "no alpha in this window";
  }

  engine::Image Draw(int quality, const engine::QuadList& canvas) {
    engine::GpuFeatures features = engine::GpuFeatures::Detect();
    features.window_alpha = GetParam();
    engine::Renderer renderer(test::SharedAssets(), features);
    world_.display().quality_level = quality;
    renderer.Draw(world_, canvas);
    engine::Renderer::Finish();
    return window_.Capture();
  }
};

INSTANTIATE_TEST_SUITE_P(Window, CanvasOverTheSmoothedPicture, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithAlpha" : "WithoutAlpha";
                         });

TEST_F(EdgeSmoothing, HighQualityRampsTheStepsOfASlantedEdgeAndLeavesFlatAreasAlone) {
  const auto count = [&](const engine::Image& picture) {
    struct Counts {
      int between = 0, white = 0, black = 0;
    } counts;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int red = Red(picture, x, y);
        (red == 255 ? counts.white : red == 0 ? counts.black : counts.between) += 1;
      }
    }
    return counts;
  };
  // One sample a pixel, not smoothed: every pixel is the square's or the background's.
  const auto low = count(Draw(1));
  EXPECT_EQ(low.between, 0);
  ASSERT_GT(low.white, kWidth * kHeight / 8);

  // Smoothed, the pixels along the outline take several shades between the two, as they do with samples, and
  // the rest stay as they were.
  const engine::Image high = Draw(2);
  const auto smoothed = count(high);
  const double outline = 4 * std::sqrt(low.white);
  EXPECT_GT(smoothed.between, outline / 2);
  EXPECT_LT(smoothed.between, outline * 2);
  EXPECT_GE(smoothed.white, low.white - smoothed.between);
  EXPECT_GE(smoothed.black, low.black - smoothed.between);
  std::set<int> shades;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) shades.insert(Red(high, x, y));
  }
  EXPECT_GE(shades.size(), 2u + 3u);
}

TEST_F(EdgeSmoothing, DetailOfLittleContrastIsCopiedAsItIs) {
  // A faint square beside the white one: its slanted outline steps between 0 and about 10 of 255.
  engine::Material faint;
  faint.unlit = true;
  faint.color = {0.04f, 0.04f, 0.04f, 1};
  engine::Node& square = world_.root().AddChild("Faint");
  square.Add<engine::MeshRenderer>(engine::Mesh::Quad(), faint);
  square.SetLocalPosition({3, 0, 0});
  square.SetLocalScale(1.2f);
  square.SetLocalRotation(glm::angleAxis(std::numbers::pi_v<float> / 9, engine::Vec3(0, 0, 1)));
  const engine::Image low = Draw(1);
  const engine::Image high = Draw(2);
  // Every pixel whose neighbours all lie away from the white square keeps its value: a blur would ramp the
  // faint outline too.
  int faint_pixels = 0, compared = 0;
  for (int y = 1; y + 1 < kHeight; ++y) {
    for (int x = 1; x + 1 < kWidth; ++x) {
      bool near_white = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) near_white |= Red(low, x + dx, y + dy) > 128;
      }
      if (near_white) continue;
      ++compared;
      faint_pixels += Red(low, x, y) > 0;
      ASSERT_EQ(Red(high, x, y), Red(low, x, y)) << x << "," << y;
    }
  }
  EXPECT_GT(faint_pixels, 2000) << "the faint square is in the picture";
  EXPECT_GT(compared, kWidth * kHeight / 2);
}

TEST_P(CanvasOverTheSmoothedPicture, TheCanvasIsDrawnSharpOverTheSmoothedPicture) {
  // A line of the canvas one pixel wide, over the background to the left of the square; the canvas is 720
  // units high.
  const engine::Image white(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  constexpr float kUnitsAPixel = 720.0f / kHeight;
  constexpr int kColumn = 20;
  const float left = kColumn * kUnitsAPixel - 640, right = left + kUnitsAPixel;
  engine::Quad line;
  line.corners = {engine::Vec2{left, -100}, {right, -100}, {right, 100}, {left, 100}};
  line.top = line.bottom = {1, 1, 1, 1};
  line.clip = {{-640, -360}, {640, 360}};
  line.image = &white;
  const engine::Image picture = Draw(2, {line});
  for (const int row : {kHeight / 2 - 40, kHeight / 2, kHeight / 2 + 40}) {
    EXPECT_EQ(Red(picture, kColumn - 1, row), 0) << row;
    EXPECT_EQ(Red(picture, kColumn, row), 255) << row;
    EXPECT_EQ(Red(picture, kColumn + 1, row), 0) << row;
  }
}

TEST_P(CanvasOverTheSmoothedPicture, ATranslucentCanvasBlendsOverTheSmoothedPictureAsItDoesOverThePlainOne) {
  // A half-transparent panel over the upper half of the picture, across the square and the background; at
  // high quality the canvas is drawn apart and laid over the scene by the pass.
  const engine::Image white(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  engine::Quad panel;
  panel.corners = {engine::Vec2{-640, 0}, {640, 0}, {640, 360}, {-640, 360}};
  panel.top = panel.bottom = {0.2f, 0.6f, 1, 0.5f};
  panel.clip = {{-640, -360}, {640, 360}};
  panel.image = &white;
  const engine::Image low = Draw(1, {panel});
  const engine::Image high = Draw(2, {panel});
  const auto at = [](const engine::Image& picture, int x, int y, int channel) {
    return static_cast<int>(
        picture.Pixels()[static_cast<std::size_t>((y * picture.Width() + x) * 4 + channel)]);
  };
  int compared = 0;
  std::set<int> reds;
  for (int y = 1; y + 1 < kHeight; y += 3) {
    for (int x = 1; x + 1 < kWidth; x += 3) {
      // Away from the square's outline, where smoothing changes nothing.
      bool flat = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) flat &= Red(low, x + dx, y + dy) == Red(low, x, y);
      }
      if (!flat) continue;
      ++compared;
      reds.insert(Red(low, x, y));
      for (int channel = 0; channel < 3; ++channel)
        ASSERT_NEAR(at(high, x, y, channel), at(low, x, y, channel), 3)
            << x << "," << y << " channel " << channel;
    }
  }
  // The panel over the square, the panel over the background, and both bare.
  EXPECT_GE(reds.size(), 4u);
  EXPECT_GT(compared, kWidth * kHeight / 12);
}

TEST_F(EdgeSmoothing, BrightnessKeptInTheAlphaSmoothsAsBrightnessWeighedFromTheColours) {
  if (!engine::GpuFeatures::Detect().second_blend_source) GTEST_SKIP() << "no second blend source here";
  // Over the white square and a coloured background: a see-through bar, a glowing one and a cut-out one,
  // each slanted so that its edges step.
  camera_->background = {0.1f, 0.3f, 0.5f, 1};
  const auto add = [&](const char* name, engine::BlendMode blend, engine::Color color, float angle, float x) {
    engine::Material material;
    material.unlit = true;
    material.blend = blend;
    material.color = color;
    engine::Node& bar = world_.root().AddChild(name);
    bar.Add<engine::MeshRenderer>(engine::Mesh::Quad(), material);
    bar.SetLocalPosition({x, 0, -0.5f});
    bar.SetLocalScale({0.6f, 3.0f, 1});
    bar.SetLocalRotation(glm::angleAxis(angle, engine::Vec3(0, 0, 1)));
    return &bar;
  };
  add("SeeThrough", engine::BlendMode::Transparent, {0.9f, 0.2f, 0.1f, 0.7f}, 0.3f, -1.2f);
  add("Glow", engine::BlendMode::Additive, {0.1f, 0.5f, 0.2f, 0.8f}, -0.4f, 1.2f);
  add("Cutout", engine::BlendMode::Cutout, {0.3f, 0.9f, 0.6f, 1}, 0.7f, 0)->SetLocalScale({0.3f, 2.0f, 1});
  const auto draw = [&](bool brightness_in_alpha) {
    engine::GpuFeatures features = engine::GpuFeatures::Detect();
    features.second_blend_source = brightness_in_alpha;
    engine::Renderer renderer(test::SharedAssets(), features);
    world_.display().quality_level = 2;
    renderer.Draw(world_, {});
    engine::Renderer::Finish();
    return window_.Capture();
  };
  const engine::Image weighed = draw(false);
  const engine::Image kept = draw(true);
  // Brightness rounded to 8 bits may tip a pixel on an edge the other way, but no more than a few.
  int apart = 0, smoothed = 0;
  const engine::Image low = Draw(1);
  for (std::size_t at = 0; at < kept.Pixels().size(); ++at) {
    if (at % 4 == 3) continue;
    apart += std::abs(kept.Pixels()[at] - weighed.Pixels()[at]) > 8;
    smoothed += std::abs(kept.Pixels()[at] - low.Pixels()[at]) > 8;
  }
  EXPECT_GT(smoothed, 3000) << "the edges are smoothed";
  EXPECT_LT(apart, smoothed / 20);
}

}  // namespace
}  // namespace platform
