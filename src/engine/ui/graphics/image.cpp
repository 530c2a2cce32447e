/*
 * Measures and draws sprites, and reckons which part of a picture or box its fill leaves visible.
 * Without a sprite an image has no natural size and draws nothing.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/painter.h"

namespace ui {
using engine::Bounds;
using engine::Vec2;

namespace {

Bounds Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

Bounds PartOf(const Bounds& whole, const Bounds& part) {
  return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

}  // namespace

// In fractions of the rectangle: from the right, a fill of 0.25 gives 0.75 to 1. Values outside 0
// to 1 are limited here, so the field itself may overshoot.
Bounds Fillable::FilledPart() const {
  const float amount = fill > 0 ? std::min(fill, 1.0f) : 0;
  switch (fill_origin) {
    case FillOrigin::Left: return {{0, 0}, {amount, 1}};
    case FillOrigin::Right: return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom: return {{0, 0}, {1, amount}};
    case FillOrigin::Top: return {{0, 1 - amount}, {1, 1}};
  }
  return {};
}

void Image::SetSprite(std::string_view key) { sprite_ = world().assets().Sprite(key); }

// Given one side, the other follows from the picture's shape.
float Image::NaturalLength(int axis) const {
  if (!sprite_) return 0;
  const Vec2 size = Vec2(sprite_->Width(), sprite_->Height()) / engine::kSpritePixelsPerUnit;
  const int other = 1 - axis;
  // The width is settled before the height is asked for, so for axis 1 it is known. A sprite of 4
  // by 2 units with its height fixed at 3 becomes 6 wide.
  const bool other_given = axis == 1 || node().frame().sizing[other] == engine::Sizing::Fixed;
  return other_given ? size[axis] * node().Size()[other] / size[other] : size[axis];
}

void Image::Draw(const Painter& painter) const {
  Bounds area = node().LocalBounds();
  if (!sprite_ || area.Empty()) return;
  Painter own = painter;
  own.additive = additive;
  if (mode == ImageMode::Sliced)
    return own.DrawSliced(*sprite_, area, color, border, border * engine::kSpritePixelsPerUnit);

  Bounds source{{0, 0}, {1, 1}};
  // For a 200 by 100 sprite in a 100 by 100 area this is (0.5, 1): `Contain` draws it 100 by 50,
  // `Cover` takes the middle half of its width.
  const Vec2 zoom = area.Size() / Vec2(sprite_->Width(), sprite_->Height());
  if (mode == ImageMode::Contain) area = Around(area.Center(), area.Size() / zoom * std::min(zoom.x, zoom.y));
  if (mode == ImageMode::Cover) source = Around(Vec2(0.5f), zoom / std::max(zoom.x, zoom.y));
  // Cutting area and source alike uncovers the picture instead of squeezing it.
  own.Draw(*sprite_, PartOf(area, FilledPart()), color, PartOf(source, FilledPart()));
}

}  // namespace ui

namespace engine::tween {

Tween Fill(ui::Fillable& graphic, float fill, float seconds) {
  return To(
      graphic, [&graphic] { return Vec4(graphic.fill); }, [&graphic](Vec4 v) { graphic.fill = v.x; },
      Vec4(fill), seconds);
}

}  // namespace engine::tween
