/// Things to press. They sink under the finger without touching their node's transform.
#pragma once

#include <string>

#include "engine/ui/controls/pointer.h"

namespace ui {

class Pressable : public PressHandler {
 public:
  void Prepare(Painter& painter) const override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

  /// When off it is greyed, and swallows presses.
  bool interactable = true;
  /// Off for an area that takes taps but is no button to the eye.
  bool sinks = true;

 protected:
  virtual bool LooksPressed() const { return pressed_; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

class Button : public Pressable {
 public:
  void OnClick() override;

  engine::Action on_click;
};

/// Holds one of the input's named buttons down for as long as a finger is on it.
class NamedButton : public Pressable {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  std::string name;
  /// When off it neither reports nor shows a press, and looks as usual.
  bool bound = true;

 private:
  bool LooksPressed() const override;
  void OnDestroy() override;

  bool holding_ = false;
};

}  // namespace ui
