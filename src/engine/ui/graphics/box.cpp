/*
 * Draws a box as layers of stretched, rounded pictures. `Draw` settles the area and the order of
 * the layers, and `DrawRounded` paints each one from a small disc or ring that `MakeDisc` computes
 * once for its size in pixels and that boxes then share.
 */
#include "engine/ui/graphics/box.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace ui {
using engine::Bounds;
using engine::Vec2;

namespace {

/// Discs and rings by radius, line width and blur in pixels; cut in nine, they make rounded rectangles.
using Discs = std::map<std::tuple<int, int, int>, engine::ImagePtr>;

// Two pixels of straight edge in the middle are what gets stretched.
engine::ImagePtr MakeDisc(int radius, int line, int blur) {
  // Radius 3 gives a side of 8: three pixels of curve, two straight, three of curve.
  const int side = 2 * radius + 2;
  const auto cover = [blur](float depth) {
    return blur > 0 ? glm::smoothstep(0.0f, 1.0f, depth / static_cast<float>(blur))
                    : std::clamp(depth + 0.5f, 0.0f, 1.0f);
  };
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4, 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance from the straight middle, measured at pixel centres; it is 0 for both middle
      // pixels, which are therefore alike and can be stretched.
      const Vec2 from_centre =
          glm::max(glm::abs(Vec2(x, y) + 0.5f - static_cast<float>(radius + 1)) - 1.0f, 0.0f);
      const float depth = static_cast<float>(radius) - glm::length(from_centre);
      // A ring is the disc less the same disc moved `line` pixels inwards. Radius 0 needs its own
      // case, since its depth of 0 would come out half transparent.
      const float alpha =
          radius == 0 ? 1 : cover(depth) - (line > 0 ? cover(depth - static_cast<float>(line)) : 0);
      pixels[(y * side + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  return std::make_shared<engine::Image>(side, side, std::move(pixels));
}

}  // namespace

void Box::DrawRounded(const Painter& painter, const Bounds& area, float radius, const Gradient& colors,
                      float line, float blur) const {
  if (area.Empty() || std::max(colors.top.a, colors.bottom.a) <= 0) return;
  // At least `line + 1`, so that the line lies within the corner pieces and is not stretched with
  // the middle; then at most half of either side.
  radius =
      std::min({std::max({radius, line > 0 ? line + 1 : 0, 0.0f}), area.Size().x / 2, area.Size().y / 2});
  // By the screen's scale alone, so that a box that is being scaled does not need a new disc every frame.
  const auto pixels = [&](float units) {
    // Rounds up unless the excess is a quarter pixel or less: 10.2 gives 10 and 10.3 gives 11.
    // Zero stays 0, which keeps line and blur off.
    return static_cast<int>(std::ceil(units * painter.pixels_per_unit - 0.25f));
  };
  Discs& discs = *world().assets().Cached<Discs>("", [] { return std::make_shared<Discs>(); });
  // A reference into the map, so the disc made below is kept for the next box.
  engine::ImagePtr& disc = discs[{pixels(radius), pixels(line), pixels(blur)}];
  if (!disc) disc = MakeDisc(pixels(radius), pixels(line), pixels(blur));
  painter.DrawSliced(*disc, area, {colors.top * color, colors.bottom * color}, radius,
                     static_cast<float>(pixels(radius)) + 0.5f, line > 0);
}

void Box::Draw(const Painter& painter) const {
  const Bounds whole = node().LocalBounds(), part = FilledPart();
  const Bounds area{whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
  if (area.Empty()) return;
  // Limited before the shadow is added: a radius of 999 on 100 by 40 becomes 20, and a shadow of
  // 10 then gets 30, half of its own height of 60.
  const float radius = std::min({style.radius, area.Size().x / 2, area.Size().y / 2});
  if (style.shadow > 0) {
    const Vec2 drop(0, style.shadow / 3);
    DrawRounded(painter, Bounds{area.min - drop, area.max - drop}.Grown(style.shadow), radius + style.shadow,
                style.shadow_color, 0, style.shadow * 1.6f);
  }
  // Covers the whole area; the face, raised by `bevel`, leaves a strip of it showing below.
  if (style.bevel > 0) DrawRounded(painter, area, radius, style.bevel_color);
  const Bounds face{area.min + Vec2(0, style.bevel), area.max};
  DrawRounded(painter, face, radius, style.fill);
  if (style.gloss > 0) {
    const float inset = style.border + 2;
    const Bounds shine{{face.min.x + inset, face.Center().y}, face.max - inset};
    const engine::Color white = engine::kWhite;
    // A negative radius here is raised to 0 in `DrawRounded`.
    DrawRounded(painter, shine, radius - inset,
                {white.WithAlpha(style.gloss), white.WithAlpha(style.gloss / 5)});
  }
  if (style.border > 0) DrawRounded(painter, face, radius, style.border_color, style.border);
}

}  // namespace ui
