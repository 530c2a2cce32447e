/// The roots of the 2D interface, and what lays them out, draws them and hands them the input.
#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/quad.h"
#include "engine/ui/controls/pointer.h"

namespace ui {

class InputField;

/// Makes its node cover the screen. Disabled, it is neither drawn nor touched, but its scripts run on.
class Canvas : public engine::Component {
 public:
  /// A higher order is drawn later and touched first.
  explicit Canvas(int order = 0) : order_(order) {}
  int Order() const { return order_; }

 private:
  void Awake() override;

  int order_;
};

/// One for each world, which it provides itself to as a service.
class Canvases : public engine::Tracked {
 public:
  explicit Canvases(engine::World& world);

  void Add(Canvas& canvas);
  /// Those that show, bottom first.
  std::vector<Canvas*> Shown() const;

  /// Once a frame, after the world has stepped.
  void LayOut();
  void Paint(engine::QuadList& list) const;

  /// The topmost node that takes a finger at that point.
  engine::Node* HitTest(engine::Vec2 point) const;

  InputField* Focus() const;
  void SetFocus(InputField* field);

 private:
  struct Finger {
    PointerEvent event;
    engine::Ref<engine::Node> hit;
    engine::Ref<PressHandler> press;
    engine::Ref<DragHandler> drag;
    bool moved_far = false;
  };

  void Handle(const engine::InputEvent& event);
  void Press(const engine::InputEvent& event);
  void Move(const engine::InputEvent& event);
  void Release(const engine::InputEvent& event);
  void FocusNextField();

  engine::World& world_;
  std::vector<engine::Ref<Canvas>> canvases_;
  std::map<int, Finger> fingers_;
  engine::Ref<engine::Component> focus_;
};

}  // namespace ui
