#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/scene_renderer.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"
#include "platform/window/window.h"
#include "tests/support/graphics_driver.h"
#include "tests/support/test_world.h"

namespace screens {
namespace {

constexpr int kSide = 240;
constexpr int kFrames = 4;

/// The crowd's stock as the match builds it, in a world of its own.
struct Stock {
  Stock() {
    engine::Node& stands = world.root().AddChild("Stands");
    stands.AddChild("Stand").AddChild("Row");
    AudienceController::Create(stands);
    pool = stands.GetInChildren<AudiencePool>();
  }
  int Clips() const { return static_cast<int>(pool->AnimClips.size()); }
  /// Clips are counted from the top of a look, its rows from the bottom.
  AtlasPage CellOf(const AtlasPage& look, int clip, int frame) const {
    return look.Cell(frame, Clips() - 1 - clip, kFrames, Clips());
  }

  test::TestWorld world;
  AudiencePool* pool = nullptr;
};

int VisiblyDiffering(const engine::Image& one, const engine::Image& other) {
  constexpr int kVisible = 24;
  int count = 0;
  for (std::size_t at = 0; at < one.Pixels().size(); at += 4) {
    int difference = 0;
    for (std::size_t c = at; c < at + 3; ++c) difference += std::abs(one.Pixels()[c] - other.Pixels()[c]);
    count += difference > kVisible;
  }
  return count;
}

// A figure's quad is cut to where its clip draws: every texel that the cut-out keeps lies inside, in every
// look and frame of the crowd's texture.
TEST(CrowdPicture, EveryLookAndFrameOfAClipLiesInsideItsBounds) {
  const Stock stock;
  ASSERT_EQ(static_cast<int>(stock.pool->ClipBounds.size()), stock.Clips());
  const engine::Image& sheet = *stock.pool->AudienceTexture.front().texture;
  const auto& pixels = sheet.Pixels();
  for (const AtlasPage& look : stock.pool->AudienceTexture) {
    for (int clip = 0; clip < stock.Clips(); ++clip) {
      const FigureBounds bounds = stock.pool->ClipBounds[static_cast<std::size_t>(clip)];
      for (int frame = 0; frame < kFrames; ++frame) {
        const AtlasPage cell = stock.CellOf(look, clip, frame);
        const AtlasPage kept = cell.Part(bounds.from, bounds.to);
        int outside = 0;
        // Rows of the image run from the top, the atlas's fractions from the bottom.
        const int left = static_cast<int>(cell.origin.x * static_cast<float>(sheet.Width()) + 0.5f);
        const int width = static_cast<int>(cell.size.x * static_cast<float>(sheet.Width()) + 0.5f);
        const int bottom = static_cast<int>(cell.origin.y * static_cast<float>(sheet.Height()) + 0.5f);
        const int height = static_cast<int>(cell.size.y * static_cast<float>(sheet.Height()) + 0.5f);
        for (int y = bottom; y < bottom + height; ++y) {
          for (int x = left; x < left + width; ++x) {
            const auto at = (static_cast<std::size_t>(sheet.Height() - 1 - y) * sheet.Width() + x) * 4;
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(sheet.Width());
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(sheet.Height());
            const bool inside = u > kept.origin.x && u < kept.origin.x + kept.size.x && v > kept.origin.y &&
                                v < kept.origin.y + kept.size.y;
            outside += pixels[at + 3] >= 128 && !inside;
          }
        }
        EXPECT_EQ(outside, 0) << "clip " << clip << " frame " << frame << " at " << left << "," << bottom;
      }
    }
  }
}

// Near, and as far as the stands are from the match camera, where the smaller picture levels draw it, the
// cut quad shows what the whole cell did.
TEST(CrowdPicture, ASpectatorCutToItsClipsFiguresLooksAsTheWholeCellDid) {
  const test::GraphicsDriverAllocations driver;
  const platform::Window window({.width = kSide, .height = kSide, .offscreen = true});
  const auto renderer = engine::MakeSceneRenderer(test::SharedAssets());
  Stock stock;
  stock.world.display().quality_level = 1;
  auto& camera = stock.world.Spawn<engine::Camera>();
  auto& sprite = stock.world.root()
                     .AddChild("Spectator")
                     .Add<engine::SpriteRenderer>(stock.pool->AudienceTexture.front().texture,
                                                  engine::Vec2(1.32f, 1.65f), engine::SpriteFacing::Upright);
  sprite.pivot = {0.5f, 0};
  sprite.material.blend = engine::BlendMode::Cutout;
  const WholeCell whole{sprite.size, sprite.pivot};
  const auto shoot = [&] {
    engine::DrawStatistics statistics;
    renderer->DrawMainCamera(stock.world, kSide, kSide, false, statistics);
    return window.Capture();
  };

  for (const float distance : {2.5f, 12.0f}) {
    camera.node().SetLocalPosition({0, 0.8f, -distance});
    for (int clip = 0; clip < stock.Clips(); ++clip) {
      const AtlasPage cell = stock.CellOf(stock.pool->AudienceTexture.back(), clip, kFrames - 1);
      sprite.size = whole.size;
      sprite.pivot = whole.pivot;
      cell.ShowOn(sprite.material);
      const engine::Image uncut = shoot();
      const FigureBounds bounds = stock.pool->ClipBounds[static_cast<std::size_t>(clip)];
      ShowPart(sprite, cell, bounds, whole);
      const engine::Image cut = shoot();
      EXPECT_EQ(VisiblyDiffering(cut, uncut), 0) << "clip " << clip << " from " << distance;
      // A quad that kept its size would show: the cut stretched over the whole cell's quad.
      if (bounds.to - bounds.from == engine::Vec2(1)) continue;
      sprite.size = whole.size;
      EXPECT_GT(VisiblyDiffering(shoot(), uncut), 0) << "clip " << clip << " from " << distance;
    }
  }
}

}  // namespace
}  // namespace screens
