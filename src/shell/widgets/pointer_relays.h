/// Components that turn pointer notifications into plain events.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/controls/pointer.h"

namespace screens {

/// Raises each event a frame later; listeners read the pointer from the input, and what they throw is
/// dropped.
class DragAndDropEventHandler : public ui::DragHandler {
 public:
  bool WantsDrag(const ui::PointerEvent& event) const override { return !accepts || accepts(event); }
  void OnBeginDrag(const ui::PointerEvent&) override { Relay(onBeginDrag); }
  void OnDrag(const ui::PointerEvent&) override { Relay(onDrag); }
  void OnEndDrag(const ui::PointerEvent&) override { Relay(onEndDrag); }

  engine::Signal<> onBeginDrag;
  engine::Signal<> onDrag;
  engine::Signal<> onEndDrag;
  /// When set, the drags it refuses are left to the list that the node lies in.
  std::function<bool(const ui::PointerEvent&)> accepts;

 private:
  void Relay(const engine::Signal<>& event) {
    Invoke(0, [&event] {
      try {
        event.Raise();
      } catch (...) {
        // A listener that fails must not stop the drag.
      }
    });
  }
};

/// Times a held press. No screen has a use for one, so the repeating call raises nothing.
class LongPressEventHandler : public ui::PressHandler {
 public:
  void OnPointerDown(const ui::PointerEvent&) override { Repeat(holdTime); }
  void OnPointerUp(const ui::PointerEvent&) override { CancelInvoke(); }
  void OnPointerExit(const ui::PointerEvent&) { CancelInvoke(); }

  float holdTime = 0.001f;
  float intervalTime = 0.001f;
  /// Never raised: kept so that a screen can subscribe the day one needs it.
  engine::Signal<> onLongPress;

 private:
  void Repeat(float after) {
    Invoke(after, [this] { Repeat(intervalTime); });
  }
};

}  // namespace screens
