#include "engine/ui/controls/button.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/painter.h"

namespace ui {
namespace {

constexpr engine::Color kPressedTint{0.86f, 0.86f, 0.9f};
constexpr engine::Color kDisabledTint{0.55f, 0.58f, 0.66f};
constexpr float kPressedScale = 0.96f;
constexpr float kPressedDrop = 3;

}  // namespace

void Pressable::Prepare(Painter& painter) const {
  if (!sinks) return;
  if (!interactable) painter.tint = painter.tint * kDisabledTint;
  if (!LooksPressed()) return;
  const engine::Vec2 centre = node().LocalBounds().Center();
  painter.tint = painter.tint * kPressedTint;
  painter.Transform(centre * (1 - kPressedScale) - engine::Vec2(0, kPressedDrop), 0,
                    engine::Vec2(kPressedScale));
}

void Button::OnClick() {
  if (interactable) engine::Call(on_click);
}

void NamedButton::OnPointerDown(const PointerEvent&) {
  holding_ = bound && interactable;
  if (holding_) world().input().Press(name);
}

void NamedButton::OnPointerUp(const PointerEvent&) {
  if (std::exchange(holding_, false)) world().input().Release(name);
}

// So a key bound to the same name shows on the screen too.
bool NamedButton::LooksPressed() const { return bound && world().input().ButtonHeld(name); }

// The finger's release still reaches a hidden button, but not a destroyed one.
void NamedButton::OnDestroy() { OnPointerUp({}); }

}  // namespace ui
