/*
 * Packs premultiplied, shrunken copies of pictures onto the layers of one array texture and gives
 * the rest textures of their own. Find picks a halving level and looks the copy up by image and
 * level; failing that, it reads the pixels, lets Place find room and Pack upload them. A lack of
 * room is only noted in ran_out_. The pages are emptied in BeginFrame, between frames, which keeps
 * the regions handed out during a frame valid.
 */
#include "engine/render/gl/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/assets/image.h"

namespace engine::gl {
namespace {

constexpr int kPageSize = 2048;
/// Pages kept for good, and the most a screen may grow them to.
constexpr int kPagesKept = 2;
constexpr int kMostPages = 8;
constexpr int kLargestPacked = 400;
constexpr int kLevels = 8;
// A shrink of 5 is halved to 2.5 and then 1.25, which gives level 2; filtering does the rest.
constexpr float kWorstShrink = 1.8f;
constexpr std::int64_t kFramesKept = 300;

void Allocate(GLuint texture, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // There are no mipmaps, and GL's default minifying filter would need them, leaving the texture
  // incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

}  // namespace

struct SpriteAtlas::Pixels {
  int width;
  int height;
  std::vector<std::uint8_t> rgba;

  static Pixels Of(const Image& image, int level) {
    Pixels pixels{image.Width(), image.Height(), image.TakePixels()};
    // Done before halving, so that the colour of clear pixels does not bleed into the averages. A
    // 255 at alpha 128 becomes 128.
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
      std::uint8_t* pixel = &pixels.rgba[i];
      for (int c = 0; c < 3 && pixel[3] != 255; ++c)
        pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
    while (level-- > 0) pixels = pixels.Halved();
    return pixels;
  }

  // Coordinates outside are drawn in to the nearest edge pixel, on which Halved relies for odd
  // sizes and Rimmed for the border.
  const std::uint8_t* At(int x, int y) const {
    return &rgba[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width +
                                          std::clamp(x, 0, width - 1)) *
                 4];
  }

  template <class Fill>
  static Pixels Make(int width, int height, Fill fill) {
    Pixels made{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int i = 0; i < width * height; ++i)
      fill(i % width, i / width, &made.rgba[static_cast<std::size_t>(i) * 4]);
    return made;
  }

  // Sizes round up, so that a side never reaches 0: 5 becomes 3, and the last column averages
  // column 4 with itself.
  Pixels Halved() const {
    return Make((width + 1) / 2, (height + 1) / 2, [this](int x, int y, std::uint8_t* out) {
      const std::uint8_t* four[] = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                                    At(2 * x + 1, 2 * y + 1)};
      for (int c = 0; c < 4; ++c)
        out[c] = static_cast<std::uint8_t>((four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4);
    });
  }

  /// With its edge repeated all round, so that filtering never reaches a neighbour.
  Pixels Rimmed() const {
    return Make(width + 2, height + 2,
                [this](int x, int y, std::uint8_t* out) { std::memcpy(out, At(x - 1, y - 1), 4); });
  }
};

SpriteAtlas::SpriteAtlas() { StartAfresh(1); }

void SpriteAtlas::BeginFrame() {
  ++frame_;
  std::erase_if(own_, [this](const auto& entry) { return frame_ - entry.second.last_frame > kFramesKept; });
  // Pictures that are no longer drawn stay on the pages until they start afresh. When a screen's pictures
  // do not fit, the pages start afresh with only what is drawn from then on; when that happens again soon,
  // the screen needs more of them. Such a screen gone, they shrink back.
  const bool recent = frame_ - started_ < kFramesKept;
  // Running out 100 frames after a start adds a page; after 400 frames the count stays. With all 8
  // pages in use and a recent start nothing is emptied, which avoids packing afresh each frame.
  if (ran_out_ && !(recent && page_count_ == kMostPages)) {
    StartAfresh(recent ? page_count_ + 1 : page_count_);
  } else if (!ran_out_ && !recent && page_count_ > kPagesKept) {
    StartAfresh(kPagesKept);
  }
  ran_out_ = false;
}

SpriteAtlas::Region SpriteAtlas::Find(const Image& image, float shrink) {
  int level = 0;
  for (; shrink > kWorstShrink && level < kLevels - 1; shrink /= 2) ++level;
  const std::uint64_t key = image.Id() * kLevels + static_cast<std::uint64_t>(level);
  // Comes first, so that large copies never take page space. They are not marked as overflow and
  // so outlive StartAfresh.
  if (std::max(image.Width(), image.Height()) >> level > kLargestPacked)
    return OwnTexture(key, image, level, false);
  if (const auto packed = packed_.find(key); packed != packed_.end()) return packed->second;
  // Only overflow pictures get here. They keep their texture until the pages start afresh or they
  // go undrawn too long, so Place is not tried each frame.
  if (own_.contains(key)) return OwnTexture(key, image, level, true);
  const Pixels pixels = Pixels::Of(image, level);
  // With its rim.
  const std::optional<Spot> spot = Place(pixels.width + 2, pixels.height + 2);
  if (!spot) {
    ran_out_ = true;
    return OwnTexture(key, image, level, true, &pixels);
  }
  return packed_[key] = Pack(pixels.Rimmed(), *spot);
}

SpriteAtlas::Region SpriteAtlas::OwnTexture(std::uint64_t key, const Image& image, int level, bool overflow,
                                            const Pixels* read) {
  const auto [entry, added] = own_.try_emplace(key);
  if (added) {
    std::optional<Pixels> made;
    const Pixels& pixels = read ? *read : made.emplace(Pixels::Of(image, level));
    Allocate(entry->second.texture, pixels.width, pixels.height, pixels.rgba.data());
    entry->second.overflow = overflow;
  }
  entry->second.last_frame = frame_;
  // The first row of pixels is the picture's top and lands at v 0, so the lower corner has v 1.
  return {entry->second.texture, -1, {0, 1}, {1, 0}};
}

void SpriteAtlas::StartAfresh(int page_count) {
  // The new storage has no contents, so the outlines and packed_ are reset with it, and overflow
  // textures go so that their pictures are tried on the pages again.
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kPageSize, kPageSize, page_count, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D_ARRAY, wrap, GL_CLAMP_TO_EDGE);
  page_count_ = page_count;
  started_ = frame_;
  skylines_.assign(static_cast<std::size_t>(page_count), {Span{0, 0, kPageSize}});
  packed_.clear();
  std::erase_if(own_, [](const auto& entry) { return entry.second.overflow; });
}

SpriteAtlas::Region SpriteAtlas::Pack(const Pixels& pixels, Spot spot) {
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, spot.x, spot.y, spot.page, pixels.width, pixels.height, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.rgba.data());
  // The rim is left out: a picture of 10 by 10 at spot 0, 0 takes 12 by 12 texels and runs from 1,
  // 11 to 11, 1 before the division.
  return {0, static_cast<float>(spot.page), Vec2(spot.x + 1, spot.y + pixels.height - 1) / float{kPageSize},
          Vec2(spot.x + pixels.width - 1, spot.y + 1) / float{kPageSize}};
}

/// Each page keeps the outline of what lies on it, seen from its free side: a picture goes where its far edge
/// stays nearest the start of the page, on the first page where it fits.
std::optional<SpriteAtlas::Spot> SpriteAtlas::Place(int width, int height) {
  for (std::size_t page = 0; page < skylines_.size(); ++page) {
    std::vector<Span>& outline = skylines_[page];
    std::optional<Spot> best;
    std::size_t best_first = 0;
    for (std::size_t first = 0; first < outline.size(); ++first) {
      const int x = outline[first].x;
      if (x + width > kPageSize) break;
      int y = 0;
      // The picture rests on the highest span under it; space left below is lost until the pages
      // start afresh.
      for (std::size_t span = first; span < outline.size() && outline[span].x < x + width; ++span)
        y = std::max(y, outline[span].y);
      if (y + height <= kPageSize && (!best || y < best->y)) {
        best = Spot{static_cast<int>(page), x, y};
        best_first = first;
      }
    }
    if (!best) continue;
    // The picture's top edge replaces the outline under it.
    const int right = best->x + width;
    // Wholly covered spans go, and one partly covered is cut on its left. On an empty page, 102 by
    // 52 leaves a span of 102 at height 52 and one of 1946 at 0.
    auto past = outline.begin() + static_cast<std::ptrdiff_t>(best_first);
    while (past != outline.end() && past->x + past->width <= right) ++past;
    if (past != outline.end() && past->x < right) {
      past->width -= right - past->x;
      past->x = right;
    }
    auto placed =
        outline.insert(outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best_first), past),
                       Span{best->x, best->y + height, width});
    // Stretches at one height become one.
    if (placed != outline.begin() && std::prev(placed)->y == placed->y) {
      // A second picture 102 wide and 52 high lands beside the first, and the two become one span
      // of 204.
      std::prev(placed)->width += placed->width;
      placed = std::prev(outline.erase(placed));
    }
    if (const auto next = std::next(placed); next != outline.end() && next->y == placed->y) {
      placed->width += next->width;
      outline.erase(next);
    }
    return best;
  }
  return std::nullopt;
}

}  // namespace engine::gl
