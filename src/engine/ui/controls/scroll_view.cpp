#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/graphics/graphic.h"

namespace ui {
namespace {

// Rates are per second, of an exponential decay.
constexpr float kFriction = 3;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kStretch = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 90;
/// The soft edge where more lies beyond, at most a quarter of the window.
constexpr float kSoftEdge = 56;

}  // namespace

float ScrollView::Range() const { return std::max(0.0f, Content().Size()[axis] - node().Size()[axis]); }

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

void ScrollView::Move(float offset) const {
  engine::Vec2 position = Content().AnchoredPosition();
  position[axis] = offset;
  Content().SetAnchoredPosition(position);
  SoftenEdges();
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  Move(std::clamp(offset, 0.0f, Range()));
}

float ScrollView::OffsetOf(const engine::Node& inside) const {
  const engine::Vec3 centre = inside.TransformPoint(engine::Vec3(inside.LocalBounds().Center(), 0));
  const float away = node().LocalBounds().Center()[axis] - node().InverseTransformPoint(centre)[axis];
  return std::clamp(Offset() + away, 0.0f, Range());
}

float ScrollView::SoftEdge() const { return std::min(kSoftEdge, node().Size()[axis] / 4); }

void ScrollView::Scroll(float wheel_notches) { SetOffset(Offset() - wheel_notches * kWheelStep); }

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const engine::Vec2 moved = glm::abs(event.position - event.pressed_at);
  return moved[axis] >= moved[1 - axis];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  engine::tween::KillAll(Content());
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float moved = event.delta[axis] * (Overshoot() != 0 ? kStretch : 1);
  dragged_ += moved;
  Move(Offset() + moved);
}

void ScrollView::SoftenEdges() const {
  auto* mask = node().Get<Mask>();
  if (!mask) return;
  // Each edge fades in as the content beyond it grows, so a list at rest at its start keeps a hard top.
  const float most = SoftEdge();
  const float before = std::clamp(Offset(), 0.0f, most), after = std::clamp(Range() - Offset(), 0.0f, most);
  // A list starts at its top, a strip at its right: content moved on lies beyond that edge.
  mask->soft_edges = axis == 1 ? Insets(0, before, 0, after) : Insets(after, 0, before, 0);
}

void ScrollView::LateUpdate() {
  SoftenEdges();
  const float seconds = world().RealDeltaTime();
  if (seconds <= 0) return;
  const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
  const float dragged = std::exchange(dragged_, 0.0f);
  if (dragging_) {
    velocity_ = glm::mix(dragged / seconds, velocity_, kept(kVelocitySmoothing));
    return;
  }
  const float overshoot = Overshoot();
  if (overshoot == 0 && velocity_ == 0) return;
  velocity_ *= std::abs(velocity_) < kRestingSpeed ? 0 : kept(overshoot != 0 ? 2 * kSpringRate : kFriction);
  const float remaining = std::abs(overshoot) < 0.5f ? 0 : overshoot * kept(kSpringRate);
  Move(Offset() - overshoot + remaining + velocity_ * seconds);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

}  // namespace ui
