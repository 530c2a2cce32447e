#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/gl/sprite_atlas.h"
#include "engine/render/renderer.h"
#include "platform/window/window.h"
#include "tests/support/test_world.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

// Twenty-five of them fill an atlas page.
constexpr int kPictureSize = 400;
constexpr int kColumns = 10, kRows = 5;

Color ColorOf(int picture) {
  return {static_cast<float>(picture * 5 % 256) / 255, static_cast<float>(255 - picture * 5) / 255,
          static_cast<float>(picture * 37 % 256) / 255, 1};
}

std::unique_ptr<engine::Image> Solid(int picture, int width = kPictureSize, int height = kPictureSize) {
  const Color color = ColorOf(picture);
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) {
    for (const float channel : {color.r, color.g, color.b, color.a})
      rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
  }
  return std::make_unique<engine::Image>(width, height, std::move(rgba));
}

class CanvasPicture : public testing::Test {
 protected:
  CanvasPicture() { window_.Pump(world_); }

  /// The canvas's cell of a picture, in canvas units (1280 by 720 across this screen).
  static engine::Bounds Cell(int index) {
    const Vec2 size{1280.0f / kColumns, 720.0f / kRows};
    const Vec2 min = Vec2(index % kColumns, index / kColumns) * size - Vec2(640, 360);
    return {min, min + size};
  }

  engine::Quad QuadOf(int picture, engine::Bounds place) const {
    engine::Quad quad;
    quad.corners = {place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}};
    quad.top = quad.bottom = Color{1, 1, 1, 1};
    quad.clip = {{-640, -360}, {640, 360}};
    quad.image = pictures_[picture].get();
    return quad;
  }

  /// The pixel of the captured screen at canvas units `point`.
  static Color PixelAt(const engine::Image& capture, Vec2 point) {
    const float scale = static_cast<float>(capture.Width()) / 1280;
    const int x = static_cast<int>((point.x + 640) * scale);
    const int y = capture.Height() - 1 - static_cast<int>((point.y + 360) * scale);
    const std::uint8_t* pixel = &capture.Pixels()[static_cast<std::size_t>(y * capture.Width() + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
  }

  static void ExpectNear(const Color& shown, const Color& wanted, const std::string& where) {
    for (const auto& [a, b] : {std::pair{shown.r, wanted.r}, {shown.g, wanted.g}, {shown.b, wanted.b}})
      EXPECT_NEAR(a, b, 1.5 / 255) << where;
  }

  Window window_{{"Test", 1280, 720, true}};
  test::TestWorld world_;
  std::vector<std::unique_ptr<engine::Image>> pictures_ = [] {
    std::vector<std::unique_ptr<engine::Image>> made;
    for (int i = 0; i < kColumns * kRows + 10; ++i) made.push_back(Solid(i));
    return made;
  }();
};

TEST_F(CanvasPicture, PicturesOnEveryAtlasPageAndUnderEveryClipDrawInOneBatch) {
  engine::Renderer renderer(test::SharedAssets());
  // Out of the order of their cells, each second one clipped to the left half of its cell.
  engine::QuadList canvas;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int picture = i % 3 * 17 + i / 3;
    canvas.push_back(QuadOf(picture, Cell(picture)));
    if (picture % 2 == 1) canvas.back().clip.max.x = Cell(picture).Center().x;
  }
  const auto expect_shown = [&](const std::string& when) {
    engine::Renderer::Finish();
    const engine::Image capture = window_.Capture();
    for (int picture = 0; picture < kColumns * kRows; ++picture) {
      const engine::Bounds cell = Cell(picture);
      const std::string where = when + ", picture " + std::to_string(picture);
      ExpectNear(PixelAt(capture, glm::mix(cell.min, cell.max, Vec2(0.25f, 0.5f))), ColorOf(picture), where);
      const Color right = PixelAt(capture, glm::mix(cell.min, cell.max, Vec2(0.75f, 0.5f)));
      ExpectNear(right, picture % 2 == 1 ? Color{0, 0, 0, 1} : ColorOf(picture), where + ", right half");
    }
  };
  // In the first frame half of them do not fit the one page there is, and get textures of their own.
  EXPECT_GT(renderer.Draw(world_, canvas).draw_calls, 1);
  expect_shown("first frame");
  // The pages grow to what the screen needs over its next frames.
  engine::DrawStatistics drawn;
  for (int frame = 0; frame < 3; ++frame) drawn = renderer.Draw(world_, canvas);
  EXPECT_EQ(drawn.draw_calls, 1);
  expect_shown("on the pages");
  // They went on the pages in the order drawn, 25 to a page; now each quad lies on another page than the
  // last.
  engine::QuadList stepping;
  for (int i = 0; i < kColumns * kRows; ++i)
    stepping.push_back(canvas[static_cast<std::size_t>(i % 2 * 25 + i / 2)]);
  EXPECT_EQ(renderer.Draw(world_, stepping).draw_calls, 1);
  expect_shown("stepping from page to page");
}

TEST_F(CanvasPicture, ASoftEdgeFadesAPictureToNothingAtItsWindowsEdge) {
  engine::Renderer renderer(test::SharedAssets());
  // One picture across the screen, seen through a window with a soft top 100 units deep and a hard foot.
  engine::Quad quad = QuadOf(3, {{-640, -360}, {640, 360}});
  quad.clip = {{-400, -200}, {400, 200}};
  quad.fade_window = quad.clip;
  quad.fade = {0, 0, 0, 100};
  renderer.Draw(world_, {quad});
  engine::Renderer::Finish();
  const engine::Image capture = window_.Capture();
  const Color whole = ColorOf(3);
  ExpectNear(PixelAt(capture, {0, 0}), whole, "middle");
  ExpectNear(PixelAt(capture, {0, -198}), whole, "by the hard foot");
  // Half way into the fade, half the picture over the black screen (to within the half pixel between the
  // sampled pixel's middle and the line); at the edge next to nothing.
  EXPECT_NEAR(PixelAt(capture, {0, 150}).g, whole.g / 2, 0.02f);
  EXPECT_LT(PixelAt(capture, {0, 199}).g, 0.05f);
  ExpectNear(PixelAt(capture, {0, 260}), {0, 0, 0, 1}, "outside");
}

// A see-through quad covers what lies below in proportion to its alpha, whatever its colour and its alpha.
TEST_F(CanvasPicture, ASeeThroughQuadBlendsInProportionToItsAlpha) {
  engine::Renderer renderer(test::SharedAssets());
  const float alphas[] = {0.1f, 0.3f, 0.47f, 0.6f, 0.78f, 1};
  const Color covers[] = {Color::Hex(0x071233), Color::Hex(0x02081C), Color::Hex(0xFFC83A)};
  engine::QuadList canvas;
  for (int i = 0; i < 18; ++i) {
    canvas.push_back(QuadOf(i, Cell(i)));
    engine::Quad cover = QuadOf(kColumns * kRows, Cell(i));
    cover.top = cover.bottom = covers[i / 6].WithAlpha(alphas[i % 6]);
    canvas.push_back(cover);
  }
  for (int frame = 0; frame < 3; ++frame) renderer.Draw(world_, canvas);
  engine::Renderer::Finish();
  const engine::Image capture = window_.Capture();
  for (int i = 0; i < 18; ++i) {
    // The white picture under the cover takes the cover's colour as it is.
    const Color cover = covers[i / 6] * ColorOf(kColumns * kRows);
    ExpectNear(PixelAt(capture, Cell(i).Center()), Mix(ColorOf(i), cover, alphas[i % 6]),
               "cell " + std::to_string(i));
  }
}

TEST_F(CanvasPicture, AtlasPagesGrowForAScreenThatNeedsThemAndShrinkBackWhenItHasGone) {
  engine::gl::SpriteAtlas atlas;
  EXPECT_EQ(atlas.PageCount(), 1);
  const auto draw_all = [&] {
    atlas.BeginFrame();
    std::vector<engine::gl::SpriteAtlas::Region> regions;
    for (const auto& picture : pictures_) regions.push_back(atlas.Find(*picture, 1));
    return regions;
  };
  // The first frame finds room for one page of them; the others get textures of their own.
  std::vector<engine::gl::SpriteAtlas::Region> regions = draw_all();
  EXPECT_EQ(std::count_if(regions.begin(), regions.end(), [](const auto& r) { return r.texture != 0; }), 35);
  for (int frame = 0; frame < 3; ++frame) regions = draw_all();
  EXPECT_EQ(atlas.PageCount(), 3);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    EXPECT_EQ(regions[i].texture, 0u) << i;
    const std::size_t page = i / 25;
    EXPECT_EQ(regions[i].page, static_cast<float>(page)) << i;
  }

  // Only one picture from now on: two pages are kept for good.
  for (int frame = 0; frame < 400; ++frame) {
    atlas.BeginFrame();
    atlas.Find(*pictures_[0], 1);
  }
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(atlas.Find(*pictures_[0], 1).page, 0);
}

TEST_F(CanvasPicture, PicturesOfManySizesShareOnePage) {
  // Two dozen heights, three pictures of each: two fifths of a page.
  std::vector<std::unique_ptr<engine::Image>> pictures;
  for (int height = 20; height < 400; height += 16) {
    for (int copy = 0; copy < 3; ++copy) pictures.push_back(Solid(copy, 120, height));
  }
  engine::gl::SpriteAtlas atlas;
  atlas.BeginFrame();
  std::vector<engine::gl::SpriteAtlas::Region> regions;
  for (const auto& picture : pictures) regions.push_back(atlas.Find(*picture, 1));
  // Where a picture lies on its page with its rim, in texels.
  const auto rimmed = [&](std::size_t i) {
    const engine::gl::SpriteAtlas::Region& region = regions[i];
    return engine::Bounds{Vec2(region.lower_left.x, region.upper_right.y) * 2048.0f - 1.0f,
                          Vec2(region.upper_right.x, region.lower_left.y) * 2048.0f + 1.0f};
  };
  for (std::size_t i = 0; i < regions.size(); ++i) {
    EXPECT_EQ(regions[i].texture, 0u) << i;
    // The rim is not shown; with it, the picture lies on the page and on no other picture's rim.
    const engine::Bounds box = rimmed(i);
    EXPECT_NEAR(box.max.x - box.min.x, pictures[i]->Width() + 2, 0.01) << i;
    EXPECT_NEAR(box.max.y - box.min.y, pictures[i]->Height() + 2, 0.01) << i;
    EXPECT_TRUE(box.min.x > -0.01 && box.min.y > -0.01 && box.max.x < 2048.01 && box.max.y < 2048.01) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const engine::Bounds other = rimmed(j);
      const bool apart = box.min.x >= other.max.x - 0.01 || other.min.x >= box.max.x - 0.01 ||
                         box.min.y >= other.max.y - 0.01 || other.min.y >= box.max.y - 0.01;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  atlas.BeginFrame();
  EXPECT_EQ(atlas.PageCount(), 1);
}

}  // namespace
}  // namespace platform
