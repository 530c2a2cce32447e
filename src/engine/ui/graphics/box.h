/// A rounded rectangle with depth: the stuff of panels, buttons and bars, sharp at any size.
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"

namespace ui {

struct BoxStyle {
  Gradient fill;
  /// Anything above half the shorter side makes a pill.
  float radius = 0;
  /// A line just inside the edge.
  float border = 0;
  Gradient border_color;
  /// The thickness that shows under the face, inside the rectangle.
  float bevel = 0;
  engine::Color bevel_color = engine::kClear;
  /// The opacity of the shine over the upper half.
  float gloss = 0;
  /// How far the soft shadow, or glow, reaches.
  float shadow = 0;
  engine::Color shadow_color{0, 0, 0, 0.4f};
};

/// Its colour multiplies the style's.
class Box : public Fillable {
 public:
  void Draw(const Painter& painter) const override;

  BoxStyle style;

 private:
  /// Solid when `line` is 0; `blur` widens the edge.
  void DrawRounded(const Painter& painter, const engine::Bounds& area, float radius, const Gradient& colors,
                   float line = 0, float blur = 0) const;
};

}  // namespace ui
