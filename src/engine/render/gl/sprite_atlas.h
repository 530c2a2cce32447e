/// Puts the canvas's pictures on shared texture pages as they are first drawn, so that quads batch.
#pragma once

#include <cstdint>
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
    GLuint texture = 0;
    /// The texture coordinates of the picture's lower left and upper right corners.
    Vec2 lower_left{0, 0};
    Vec2 upper_right{1, 1};
  };

  /// Forgets what has not been drawn for a while. Regions stay valid until the next call.
  void BeginFrame();
  /// Premultiplied, and halved as often as `shrink` asks: a small copy is sharper and cheaper than mipmaps.
  Region Find(const Image& image, float shrink);

 private:
  struct Pixels;
  struct Shelf {
    GLuint page;
    int y, height, used;
  };
  struct Large {
    Texture texture;
    std::int64_t last_frame = 0;
  };

  Region Pack(const Pixels& pixels);
  Shelf& ShelfFor(int width, int height);

  std::vector<Texture> pages_;
  std::vector<Shelf> shelves_;
  int page_used_ = 0;
  std::unordered_map<std::uint64_t, Region> packed_;
  std::unordered_map<std::uint64_t, Large> large_;
  std::int64_t frame_ = 0;
};

}  // namespace engine::gl
