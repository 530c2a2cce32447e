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
