/// One frame of the canvas as textured quads, back to front.
#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Camera;
class Image;

struct Quad {
  /// Canvas units: lower left, lower right, upper right, upper left.
  std::array<Vec2, 4> corners;
  /// The part of the picture, as fractions from its lower left corner.
  Bounds source{{0, 0}, {1, 1}};
  Color top;
  Color bottom;
  Bounds clip;
  /// Soft edges: the window they lie in, and how far in from its left, bottom, right and top edges a picture
  /// grows from nothing to whole (0 for a hard edge). An empty window has none.
  Bounds fade_window;
  Vec4 fade{0};
  /// A picture, or what a camera sees.
  const Image* image = nullptr;
  const Camera* view = nullptr;
  /// The size the view is drawn at, which a scale animation leaves alone.
  Vec2 view_size{0};
  /// How many of the picture's pixels fall on one of the screen's.
  float shrink = 1;
  bool additive = false;
};

using QuadList = std::vector<Quad>;

}  // namespace engine
