/// How a node hears of fingers. A press goes to the topmost node that takes any, or to one of its ancestors.
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace ui {

/// In canvas units.
struct PointerEvent {
  engine::Vec2 position{0};
  engine::Vec2 pressed_at{0};
  /// Since the last event.
  engine::Vec2 delta{0};
  /// The finger has left the screen; a press that a drag took over, or another press replaced, ends without.
  bool lifted = false;
};

/// On its own, it just keeps fingers from what lies behind its node.
class PointerTarget : public Visual {};

class PressHandler : public PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when the press turns into a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the node, without a drag.
  virtual void OnClick() {}
};

class DragHandler : public PointerTarget {
 public:
  /// A drag that is not wanted goes on to the next handler up the tree.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace ui
