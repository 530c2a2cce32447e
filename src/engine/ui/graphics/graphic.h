/// What the canvas draws.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ui {

struct Painter;

/// Distances inwards from the edges of a rectangle.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  engine::Bounds Shrink(const engine::Bounds& outer) const {
    return {outer.min + engine::Vec2(left, bottom), outer.max - engine::Vec2(right, top)};
  }
  float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }

  float left, top, right, bottom;
};

/// A component that has a say in how its node is drawn.
class Visual : public engine::Component {
 public:
  /// Changes how the node and its children are drawn; runs before any of the node's `Draw`s.
  virtual void Prepare(Painter&) const {}
  virtual void Draw(const Painter&) const {}
};

/// A visual with a colour, and with a size of its own that a layout may ask for.
class Graphic : public Visual {
 public:
  /// Along axis 0 or 1. The height is asked for after the width has been settled.
  virtual float NaturalLength(int /*axis*/) const { return 0; }

  engine::Color color = engine::kWhite;
};

/// Hides whatever of its children lies outside its rectangle, from the eye and from the finger.
class Mask : public Visual {
 public:
  void Prepare(Painter& painter) const override;

  Insets insets;
  /// How far in from each edge what it shows fades out, in its own units; a scroll view sets these where
  /// more lies beyond the edge.
  Insets soft_edges{0};
};

/// Multiplies the colour of its node and of everything in it.
class GroupTint : public Visual {
 public:
  void Prepare(Painter& painter) const override;

  engine::Color color = engine::kWhite;
};

}  // namespace ui

namespace engine::tween {

Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Color color, float seconds);

}  // namespace engine::tween
