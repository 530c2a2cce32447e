#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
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
/// Below this speed a list with stops gives up its glide and settles on the nearest one.
constexpr float kSnapSpeed = 60;
/// A range this near a whole number of stops is taken as that number.
constexpr float kSnapSlack = 1;

}  // namespace

float ScrollView::Range() const {
  const float range = std::max(0.0f, Content().Size()[axis] - node().Size()[axis]);
  if (snap > 0) return std::ceil((range - kSnapSlack) / snap) * snap;
  if (stops) {
    for (const float stop : stops())
      if (stop >= range - kSnapSlack) return std::max(range, stop);
  }
  return range;
}

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

float ScrollView::Settled(float offset) const {
  if (snap > 0) {
    offset = std::round(offset / snap) * snap;
  } else if (stops) {
    float nearest = 0;
    for (const float stop : stops())
      if (std::abs(stop - offset) < std::abs(nearest - offset)) nearest = stop;
    offset = nearest;
  }
  return std::clamp(offset, 0.0f, Range());
}

float ScrollView::StopBefore(float offset) const {
  if (snap > 0) return std::floor((offset + 0.5f) / snap) * snap;
  float before = 0;
  if (stops) {
    for (const float stop : stops())
      if (stop <= offset + 0.5f) before = std::max(before, stop);
  }
  return stops ? before : 0;
}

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
  return Settled(Offset() + away);
}

float ScrollView::SoftEdge() const { return std::min(soft_edge, node().Size()[axis] / 4); }

void ScrollView::Scroll(float wheel_notches) {
  // A notch moves a list with stops on by one, or it would settle back where it was.
  if (snap > 0) return SetOffset(Rest() - wheel_notches * snap);
  SetOffset(Offset() - wheel_notches * kWheelStep);
}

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
  // Each edge fades in as the content beyond it grows, so a list at rest at its start keeps a hard top; so
  // does one at rest on a stop, whose rows beyond the start edge are wholly out of sight.
  const float most = SoftEdge();
  const float gone = Offset() - StopBefore(Offset());
  const float before = std::clamp(gone, 0.0f, most), after = std::clamp(Range() - Offset(), 0.0f, most);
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
  if (HasStops() && overshoot == 0 && std::abs(velocity_) < kSnapSpeed) velocity_ = 0;
  // A tween that moves the list brings it where it is meant to rest; settling meanwhile would fight it.
  if (velocity_ == 0 && engine::tween::IsTweening(Content())) return;
  // Gliding, only an overshoot pulls back; at rest the list also settles on its stop.
  const float away = velocity_ == 0 ? Offset() - Rest() : overshoot;
  if (away == 0 && velocity_ == 0) return;
  velocity_ *= std::abs(velocity_) < kRestingSpeed ? 0 : kept(overshoot != 0 ? 2 * kSpringRate : kFriction);
  const float remaining = std::abs(away) < 0.5f ? 0 : away * kept(kSpringRate);
  Move(Offset() - away + remaining + velocity_ * seconds);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

}  // namespace ui
