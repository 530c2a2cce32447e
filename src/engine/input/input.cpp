#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void Input::BeginFrame() {
  keys_down_ = 0;
  for (Button& button : buttons_) button.down = button.up = false;
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
  for (const InputEvent& event : std::exchange(queued_, {})) {
    Apply(event);
    Protect([&] { OnEvent.Raise(event); });
  }
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Type;
  switch (event.type) {
    case PointerDown:
      pointer_position_ = event.position;
      touches_.push_back({event.pointer, event.position, TouchPhase::Began});
      break;
    case PointerMove: MoveTouch(event, TouchPhase::Moved); break;
    case PointerUp: MoveTouch(event, TouchPhase::Ended); break;
    case KeyDown:
      keys_down_ |= Bit(event.key);
      keys_held_ |= Bit(event.key);
      break;
    case KeyUp: keys_held_ &= ~Bit(event.key); break;
    case ButtonDown: Press(event.text); break;
    case ButtonUp: Release(event.text); break;
    case Wheel:
    case KeyRepeat:
    case Text: break;
  }
}

void Input::MoveTouch(const InputEvent& event, TouchPhase phase) {
  pointer_position_ = event.position;
  for (Touch& touch : touches_) {
    if (touch.pointer != event.pointer || touch.phase == TouchPhase::Ended) continue;
    touch.position = event.position;
    if (phase == TouchPhase::Ended || touch.phase != TouchPhase::Began) touch.phase = phase;
  }
}

void Input::Press(std::string_view button) {
  Button& state = Named(button);
  if (!std::exchange(state.held, true)) state.down = true;
}

void Input::Release(std::string_view button) {
  Button& state = Named(button);
  if (std::exchange(state.held, false)) state.up = true;
}

bool Input::ButtonDown(std::string_view button) const { return Find(button) && Find(button)->down; }

bool Input::ButtonHeld(std::string_view button) const { return Find(button) && Find(button)->held; }

bool Input::ButtonUp(std::string_view button) const { return Find(button) && Find(button)->up; }

Vec2 Input::Axes() const {
  return {KeyHeld(Key::Right) - KeyHeld(Key::Left), KeyHeld(Key::Up) - KeyHeld(Key::Down)};
}

const Input::Button* Input::Find(std::string_view name) const {
  const auto found =
      std::find_if(buttons_.begin(), buttons_.end(), [&](const Button& b) { return b.name == name; });
  return found == buttons_.end() ? nullptr : &*found;
}

Input::Button& Input::Named(std::string_view name) {
  for (Button& button : buttons_) {
    if (button.name == name) return button;
  }
  return buttons_.emplace_back(Button{std::string(name)});
}

}  // namespace engine
