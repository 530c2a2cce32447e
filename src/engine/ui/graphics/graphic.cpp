/*
 * Masks and group tints change the painter before their node and its children are drawn, and the
 * tweens animate a graphic's colour through references to it.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/graphics/painter.h"

namespace ui {

void Mask::Prepare(Painter& painter) const {
  const engine::Bounds window = insets.Shrink(node().LocalBounds());
  // Intersecting lets a nested mask only narrow the clip, whereas the fade set below replaces an
  // outer one.
  painter.clip = window.Empty() ? engine::Bounds() : painter.clip.Intersection(painter.ToCanvas(window));
  const Insets& soft = soft_edges;
  if (window.Empty() || soft.left + soft.top + soft.right + soft.bottom <= 0) return;
  // Lengths along the node's own axes, in canvas units.
  const float across = glm::length(painter.x_axis), up = glm::length(painter.y_axis);
  painter.fade_window = painter.ToCanvas(window);
  // A soft edge of 56 on a node drawn at half size fades over 28.
  painter.fade = {soft.left * across, soft.bottom * up, soft.right * across, soft.top * up};
}

void GroupTint::Prepare(Painter& painter) const { painter.tint = painter.tint * color; }

}  // namespace ui

namespace engine::tween {

// Writes alpha alone, so the other channels may change meanwhile; `Tint` writes alpha too.
Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
  Color& color = graphic.color;
  return To(
      graphic, [&color] { return Vec4(color.a); }, [&color](Vec4 v) { color.a = v.x; }, Vec4(alpha), seconds);
}

Tween Tint(ui::Graphic& graphic, Color to, float seconds) {
  Color& color = graphic.color;
  return To(
      graphic, [&color] { return Vec4(color.r, color.g, color.b, color.a); },
      [&color](Vec4 v) {
        color = {v.x, v.y, v.z, v.w};
      },
      {to.r, to.g, to.b, to.a}, seconds);
}

}  // namespace engine::tween
