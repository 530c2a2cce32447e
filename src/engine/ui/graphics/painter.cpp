/*
 * Turns rectangles in a node's own coordinates into tinted quads on the canvas. Enter and
 * Transform fold a further placement into the origin and axes, and what is drawn afterwards goes
 * through them. The draw calls share Add, which culls and appends, then set the picture or view
 * through the pointer it returns.
 */
#include "engine/ui/graphics/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace ui {
using namespace engine;

void Painter::Enter(const Node& node) {
  const Quat rotation = node.LocalRotation();
  const Vec3 scale = node.LocalScale();
  const Vec2 x = rotation * kRight * scale.x, y = rotation * kUp * scale.y;
  // The origin moves first, because ToCanvas must still use the parent's axes.
  origin = ToCanvas(Vec2(node.LocalPosition()));
  const Vec2 outer_x = x_axis, outer_y = y_axis;
  x_axis = outer_x * x.x + outer_y * x.y;
  y_axis = outer_x * y.x + outer_y * y.y;
  tint.a *= node.frame().opacity;
}

// The scale acts along the turned axes. At 90 degrees the new x axis is the old y axis and the new
// y axis is the old x axis negated.
void Painter::Transform(Vec2 offset, float degrees, Vec2 scale) {
  const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
  const Vec2 x = x_axis, y = y_axis;
  origin = ToCanvas(offset);
  x_axis = (x * cos + y * sin) * scale.x;
  y_axis = (y * cos - x * sin) * scale.y;
}

// Gives the upright box around a turned rectangle: a 2 by 2 square at 45 degrees reaches 1.41 each
// way from its centre.
Bounds Painter::ToCanvas(const Bounds& local) const {
  const Vec2 half = local.Size() / 2.0f;
  const Vec2 centre = ToCanvas(local.Center()), reach = glm::abs(x_axis * half.x) + glm::abs(y_axis * half.y);
  return {centre - reach, centre + reach};
}

float Painter::PixelScale() const {
  return std::max(glm::length(x_axis), glm::length(y_axis)) * pixels_per_unit;
}

Quad* Painter::Add(const Bounds& area, const Gradient& colors) const {
  // A gradient with one visible end is still drawn, since the larger alpha decides.
  if (area.Empty() || tint.a * std::max(colors.top.a, colors.bottom.a) <= 0) return nullptr;
  if (ToCanvas(area).Intersection(clip).Empty()) return nullptr;
  return &list->emplace_back(Quad{.corners = {ToCanvas(area.min), ToCanvas(Vec2(area.max.x, area.min.y)),
                                              ToCanvas(area.max), ToCanvas(Vec2(area.min.x, area.max.y))},
                                  .top = colors.top * tint,
                                  .bottom = colors.bottom * tint,
                                  .clip = clip,
                                  .fade_window = fade_window,
                                  .fade = fade,
                                  .additive = additive});
}

void Painter::Draw(const Image& image, const Bounds& area, const Gradient& colors,
                   const Bounds& source) const {
  Quad* quad = Add(area, colors);
  if (!quad) return;
  // Picture pixels to one screen pixel: 256 across 64 units at a scale of 2 give 2. Add has turned
  // away empty areas before this division.
  const Vec2 shrink = source.Size() * Vec2(image.Width(), image.Height()) / (area.Size() * PixelScale());
  quad->image = &image;
  quad->source = source;
  quad->shrink = std::min(shrink.x, shrink.y);
}

void Painter::DrawSliced(const Image& image, const Bounds& area, const Gradient& colors, float border,
                         float border_pixels, bool hollow) const {
  if (area.Empty()) return;
  // Borders meet at the middle rather than cross: a border of 20 in a width of 30 becomes 15, and
  // Add drops the empty middle column.
  const Vec2 inset = glm::min(Vec2(border), area.Size() / 2.0f);
  const Vec2 cut = border_pixels / Vec2(image.Width(), image.Height());
  const Vec2 lines[] = {area.min, area.min + inset, area.max - inset, area.max};
  const Vec2 cuts[] = {Vec2(0), cut, 1.0f - cut, Vec2(1)};
  // Each patch takes its colours from its height in the whole area, so the gradient runs unbroken
  // across the rows.
  const auto color_at = [&](float y) {
    return Mix(colors.bottom, colors.top, (y - area.min.y) / area.Size().y);
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      const Bounds patch{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      Quad* quad = Add(patch, {color_at(patch.max.y), color_at(patch.min.y)});
      if (!quad) continue;
      quad->image = &image;
      quad->source = {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    }
  }
}

void Painter::DrawView(const Camera& camera, const Bounds& area, Color color) const {
  Quad* quad = Add(area, color);
  if (!quad) return;
  quad->view = &camera;
  quad->view_size = area.Size();
}

}  // namespace ui
