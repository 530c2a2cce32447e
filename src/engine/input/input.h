/// Fingers, keys, typed text and named buttons, as they stand in this frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Escape, Enter, Backspace, Delete, Home, End, Tab };
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// What a window or a script reports. Positions are canvas units from the screen's centre, y up.
struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyRepeat,
    KeyUp,
    Text,
    ButtonDown,
    ButtonUp
  };

  Type type;
  int pointer = 0;
  Vec2 position{0};
  /// Notches, positive away from the user.
  float wheel = 0;
  Key key = Key::Escape;
  /// What was typed or pasted, or the button's name.
  std::string text;
};

struct Touch {
  int pointer;
  Vec2 position;
  TouchPhase phase;
};

class Input {
 public:
  /// Takes effect at the start of the next frame.
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }
  void BeginFrame();
  /// Every event of the frame, in order, before any step runs.
  Signal<const InputEvent&> OnEvent;

  /// Named buttons such as "Fire1", pressed on the screen or through a key bound to them.
  void Press(std::string_view button);
  void Release(std::string_view button);
  bool ButtonDown(std::string_view button) const;
  bool ButtonHeld(std::string_view button) const;
  bool ButtonUp(std::string_view button) const;

  bool KeyDown(Key key) const { return (keys_down_ & Bit(key)) != 0; }
  bool KeyHeld(Key key) const { return (keys_held_ & Bit(key)) != 0; }
  /// The arrow keys as two axes from -1 to 1.
  Vec2 Axes() const;

  /// The fingers on the screen, with those that left it in this frame.
  const std::vector<Touch>& Touches() const { return touches_; }
  Vec2 PointerPosition() const { return pointer_position_; }

 private:
  struct Button {
    std::string name;
    bool down = false, held = false, up = false;
  };

  static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }
  const Button* Find(std::string_view name) const;
  Button& Named(std::string_view name);
  void Apply(const InputEvent& event);
  void MoveTouch(const InputEvent& event, TouchPhase phase);

  std::vector<InputEvent> queued_;
  std::vector<Button> buttons_;
  std::vector<Touch> touches_;
  Vec2 pointer_position_{0};
  unsigned keys_down_ = 0;
  unsigned keys_held_ = 0;
};

}  // namespace engine
