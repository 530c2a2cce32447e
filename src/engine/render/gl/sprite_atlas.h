/// Puts the canvas's pictures on shared texture pages as they are first drawn, so that quads batch.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl/gl.h"

namespace engine {
class Image;
}

namespace engine::gl {

class SpriteAtlas {
 public:
  struct Region {
    /// A texture of the picture's own, or 0 when it lies on the shared pages.
    GLuint texture = 0;
    /// The layer of `Pages()` it lies on, or -1 with a texture of its own.
    float page = -1;
    /// The texture coordinates of the picture's lower left and upper right corners.
    Vec2 lower_left{0, 0};
    Vec2 upper_right{1, 1};
  };

  SpriteAtlas();

  /// Forgets what has not been drawn for a while, and makes room when the last frame ran out of it. Regions
  /// stay valid until the next call.
  void BeginFrame();
  /// Premultiplied, and halved as often as `shrink` asks: a small copy is sharper and cheaper than mipmaps.
  Region Find(const Image& image, float shrink);
  /// The shared pages, the layers of one array texture, so that a batch never has to change between them.
  GLuint Pages() const { return pages_; }
  int PageCount() const { return page_count_; }

 private:
  struct Pixels;
  /// Where a picture's corner goes.
  struct Spot {
    int page, x, y;
  };
  /// A stretch of a page's width, free from `y` on.
  struct Span {
    int x, y, width;
  };
  struct Own {
    Texture texture;
    std::int64_t last_frame = 0;
    /// Small enough for the pages, on which there was no room.
    bool overflow = false;
  };

  Region Pack(const Pixels& pixels, Spot spot);
  std::optional<Spot> Place(int width, int height);
  /// `read`, when given, holds the picture's pixels already.
  Region OwnTexture(std::uint64_t key, const Image& image, int level, bool overflow,
                    const Pixels* read = nullptr);
  void StartAfresh(int page_count);

  Texture pages_;
  int page_count_ = 0;
  std::vector<std::vector<Span>> skylines_;
  bool ran_out_ = false;
  std::unordered_map<std::uint64_t, Region> packed_;
  std::unordered_map<std::uint64_t, Own> own_;
  std::int64_t frame_ = 0;
  std::int64_t started_ = 0;
};

}  // namespace engine::gl
