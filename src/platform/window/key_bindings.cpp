/*
 * Turns one SDL keyboard event into game input by looking its scancode up in two tables, one for
 * named buttons and one for editing and navigation keys. Scancodes name positions on the keyboard,
 * so the bindings stay put under any layout. A key in neither table yields no events, though
 * Ctrl+V still sets `paste`.
 */
#include "platform/window/key_bindings.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::Key;
using Type = engine::InputEvent::Type;

constexpr std::pair<SDL_Scancode, const char*> kButtons[] = {
    {SDL_SCANCODE_SPACE, "Fire1"}, {SDL_SCANCODE_X, "Fire2"}, {SDL_SCANCODE_C, "Fire3"}};

// Both Enter keys give the same `Key`, so a listener cannot tell them apart.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_ESCAPE, Key::Escape},  {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},        {SDL_SCANCODE_TAB, Key::Tab}};

}  // namespace

KeyEffect TranslateKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  const SDL_Scancode code = event.keysym.scancode;
  // Either Ctrl key will do. Repeats count as well, so holding Ctrl+V pastes again and again.
  KeyEffect effect{.paste = down && code == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL) != 0};
  for (const auto& [bound, button] : kButtons) {
    // A held button is pressed once, whatever the keyboard repeats.
    if (code == bound && !event.repeat)
      effect.events.push_back({.type = down ? Type::ButtonDown : Type::ButtonUp, .text = button});
  }
  for (const auto& [bound, key] : kKeys) {
    // Release is tested first. Holding Left gives `KeyDown`, then `KeyRepeat` for each repeat,
    // then `KeyUp`; holding Space gives one `ButtonDown` and one `ButtonUp`.
    if (code == bound)
      effect.events.push_back({.type = !down          ? Type::KeyUp
                                       : event.repeat ? Type::KeyRepeat
                                                      : Type::KeyDown,
                               .key = key});
  }
  return effect;
}

}  // namespace platform
