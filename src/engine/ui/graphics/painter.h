/// Adds one node's quads to the frame, in that node's own coordinates.
#pragma once

#include "engine/assets/image.h"
#include "engine/render/quad.h"

namespace engine {
class Node;
}

namespace ui {

struct Gradient {
  constexpr Gradient() = default;
  constexpr Gradient(engine::Color flat) : top(flat), bottom(flat) {}
  constexpr Gradient(engine::Color upper, engine::Color lower) : top(upper), bottom(lower) {}

  engine::Color top = engine::kClear;
  engine::Color bottom = engine::kClear;
};

/// Copied on the way down the tree, so what a node changes holds for it and its children.
struct Painter {
  engine::QuadList* list;
  float pixels_per_unit;
  engine::Bounds clip;
  /// As on a quad.
  engine::Bounds fade_window;
  engine::Vec4 fade{0};
  engine::Color tint = engine::kWhite;
  engine::Vec2 origin{0};
  engine::Vec2 x_axis{1, 0};
  engine::Vec2 y_axis{0, 1};
  bool additive = false;

  void Enter(const engine::Node& node);
  void Transform(engine::Vec2 offset, float degrees, engine::Vec2 scale);
  engine::Vec2 ToCanvas(engine::Vec2 local) const { return origin + x_axis * local.x + y_axis * local.y; }
  engine::Bounds ToCanvas(const engine::Bounds& local) const;
  /// Screen pixels to one local unit.
  float PixelScale() const;

  void Draw(const engine::Image& image, const engine::Bounds& area, const Gradient& colors,
            const engine::Bounds& source = {{0, 0}, {1, 1}}) const;
  /// Keeps `border_pixels` of the picture's edges at `border` units and stretches what lies between.
  void DrawSliced(const engine::Image& image, const engine::Bounds& area, const Gradient& colors,
                  float border, float border_pixels, bool hollow = false) const;
  void DrawView(const engine::Camera& camera, const engine::Bounds& area, engine::Color color) const;

 private:
  /// Null when it would not be seen.
  engine::Quad* Add(const engine::Bounds& area, const Gradient& colors) const;
};

}  // namespace ui
