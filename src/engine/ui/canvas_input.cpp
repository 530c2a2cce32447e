/*
 * Routes input events to the interface. A press finds the topmost node under the finger and
 * remembers its press handler by pointer id; later moves may hand that finger to a drag handler,
 * and the release ends whichever is left. Wheel events go to a scroll view around the node hit,
 * while keys and text go to the focused field.
 */
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"

namespace ui {
using engine::InputEvent;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kDragThreshold = 12;

Node* HitTree(Node& node, Vec2 point) {
  const engine::Vec3 scale = node.LocalScale();
  if (!node.ActiveSelf() || scale.x * scale.y == 0) return nullptr;
  // Undoes the parent's placing in reverse: position, rotation, then scale. For a node at x 100
  // with scale 2 and no rotation, 140 becomes 20. A zero scale has already returned, so nothing
  // divides by it.
  const Vec2 local = glm::conjugate(node.LocalRotation()) * (engine::Vec3(point, 0) - node.LocalPosition()) /
                     engine::Vec3(scale.x, scale.y, 1);
  const auto* mask = node.Get<Mask>();
  if (mask && !mask->insets.Shrink(node.LocalBounds()).Contains(local)) return nullptr;
  // Children are drawn in order over their parent, so the last is asked first and the node itself
  // after them all.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = HitTree(node.Child(i), local)) return hit;
  }
  const auto* target = node.Get<PointerTarget>();
  return target && target->Enabled() && node.LocalBounds().Contains(local) ? &node : nullptr;
}

DragHandler* FindDragHandler(const Node* node, const PointerEvent& event) {
  for (; node; node = node->Parent()) {
    auto* handler = node->Get<DragHandler>();
    if (handler && handler->IsRunning() && handler->WantsDrag(event)) return handler;
  }
  return nullptr;
}

// A panel that only blocks keeps its taps from a backdrop that it lies inside.
PressHandler* FindPressHandler(const Node* node) {
  for (; node; node = node->Parent()) {
    // The nearest handler decides even when it is not running: the press is then lost, not passed
    // to an ancestor.
    if (auto* handler = node->Get<PressHandler>()) return handler->IsRunning() ? handler : nullptr;
    if (node->Get<PointerTarget>() && !node->Get<DragHandler>()) break;
  }
  return nullptr;
}

}  // namespace

Node* Canvases::HitTest(Vec2 point) const {
  const std::vector<Canvas*> shown = Shown();
  for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
    if (Node* hit = HitTree((*canvas)->node(), point)) return hit;
  }
  return nullptr;
}

InputField* Canvases::Focus() const {
  // The cast holds because only SetFocus writes this reference, and it takes nothing but input
  // fields.
  return focus_ && focus_->IsRunning() ? static_cast<InputField*>(focus_.get()) : nullptr;
}

void Canvases::SetFocus(InputField* field) { focus_ = field; }

void Canvases::Handle(const InputEvent& event) {
  using enum InputEvent::Type;
  if (event.type == PointerDown) Press(event);
  if (event.type == PointerMove) Move(event);
  if (event.type == PointerUp) Release(event);
  if (event.type == Wheel) {
    const Node* hit = HitTest(event.position);
    if (auto* view = hit ? hit->GetInParent<ScrollView>() : nullptr) view->Scroll(event.wheel);
  }
  const bool key = event.type == KeyDown || event.type == KeyRepeat;
  if (!Focus() || !(key || event.type == Text)) return;
  key&& event.key == engine::Key::Tab ? FocusNextField() : Focus()->Edit(event);
}

void Canvases::Press(const InputEvent& event) {
  // Ends a press still open under the same pointer id. The event is no PointerUp, so it cannot
  // click.
  Release(event);
  Node* hit = HitTest(event.position);
  const Finger finger{{event.position, event.position}, hit, FindPressHandler(hit)};
  fingers_[event.pointer] = finger;
  // Must come before OnPointerDown, in which a pressed field takes the focus for itself.
  SetFocus(nullptr);
  if (finger.press) finger.press->OnPointerDown(finger.event);
}

void Canvases::Move(const InputEvent& event) {
  const auto found = fingers_.find(event.pointer);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  // The exchange returns the old position while storing the new one: from x 10 to 16 the delta is
  // 6.
  finger.event.delta = event.position - std::exchange(finger.event.position, event.position);
  if (!finger.moved_far && glm::distance(event.position, finger.event.pressed_at) > kDragThreshold) {
    // Handlers are asked once per press. If none wants the drag, the press goes on and can still
    // click.
    finger.moved_far = true;
    finger.drag = FindDragHandler(finger.hit, finger.event);
    // Clearing the press keeps the later release from raising a click.
    if (finger.drag && finger.press) std::exchange(finger.press, nullptr)->OnPointerUp(finger.event);
    if (finger.drag) finger.drag->OnBeginDrag(finger.event);
  }
  if (finger.drag) finger.drag->OnDrag(finger.event);
}

void Canvases::Release(const InputEvent& event) {
  // Taken out of the map before the handlers run, yet owned here, so the finger stays valid
  // whatever they do to the map.
  auto entry = fingers_.extract(event.pointer);
  if (!entry) return;
  Finger& finger = entry.mapped();
  const bool lifted = event.type == InputEvent::Type::PointerUp;
  finger.event.lifted = lifted;
  if (finger.drag) finger.drag->OnEndDrag(finger.event);
  if (finger.press) finger.press->OnPointerUp(finger.event);
  // Handlers are compared, not nodes, so a finger may slide between parts of one button.
  // OnPointerUp may have destroyed the handler, hence the second check.
  if (lifted && finger.press && finger.press == FindPressHandler(HitTest(event.position)))
    finger.press->OnClick();
}

void Canvases::FocusNextField() {
  std::vector<InputField*> fields =
      Focus()->node().GetInParent<Canvas>()->node().GetAllInChildren<InputField>();
  // Drops fields that are covered or scrolled out of sight, but never the focused one: the search
  // below must find it, or stepping past the result would leave the vector.
  std::erase_if(fields, [this](const InputField* field) {
    return field != Focus() &&
           (!field->IsRunning() || HitTest(field->node().CanvasBounds().Center()) != &field->node());
  });
  const auto next = std::find(fields.begin(), fields.end(), Focus()) + 1;
  (next == fields.end() ? fields.front() : *next)->Focus();
}

}  // namespace ui
