#include "platform/window/key_bindings.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using engine::Key;
using Type = engine::InputEvent::Type;

struct Pressed {
  SDL_Scancode code;
  bool down = true;
  bool repeat = false;
  Uint16 modifiers = KMOD_NONE;
};

struct Made {
  Type type;
  Key key = Key::Escape;
  std::string button;

  bool operator==(const Made&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Made& made) {
    return out << static_cast<int>(made.type) << '/' << static_cast<int>(made.key) << '/' << made.button;
  }
};

std::vector<Made> Translate(const Pressed& pressed, bool* paste = nullptr) {
  SDL_KeyboardEvent event{.type = pressed.down ? SDL_KEYDOWN : SDL_KEYUP,
                          .state = static_cast<Uint8>(pressed.down ? SDL_PRESSED : SDL_RELEASED),
                          .repeat = pressed.repeat,
                          .keysym = {.scancode = pressed.code, .mod = pressed.modifiers}};
  const KeyEffect effect = TranslateKey(event);
  if (paste) *paste = effect.paste;
  std::vector<Made> made;
  for (const engine::InputEvent& each : effect.events) {
    const bool button = each.type == Type::ButtonDown || each.type == Type::ButtonUp;
    made.push_back({each.type, button ? Key::Escape : each.key, button ? each.text : ""});
  }
  return made;
}

TEST(Keys, EachKeyMakesWhatItIsBoundTo) {
  const struct {
    Pressed pressed;
    std::vector<Made> made;
  } cases[] = {
      {{SDL_SCANCODE_SPACE}, {{Type::ButtonDown, Key::Escape, "Fire1"}}},
      {{SDL_SCANCODE_X}, {{Type::ButtonDown, Key::Escape, "Fire2"}}},
      {{SDL_SCANCODE_C, false}, {{Type::ButtonUp, Key::Escape, "Fire3"}}},
      {{SDL_SCANCODE_SPACE, true, true}, {}},
      {{SDL_SCANCODE_LEFT}, {{Type::KeyDown, Key::Left}}},
      {{SDL_SCANCODE_RIGHT, true, true}, {{Type::KeyRepeat, Key::Right}}},
      {{SDL_SCANCODE_UP, false}, {{Type::KeyUp, Key::Up}}},
      {{SDL_SCANCODE_DOWN}, {{Type::KeyDown, Key::Down}}},
      {{SDL_SCANCODE_ESCAPE}, {{Type::KeyDown, Key::Escape}}},
      {{SDL_SCANCODE_KP_ENTER}, {{Type::KeyDown, Key::Enter}}},
      {{SDL_SCANCODE_TAB}, {{Type::KeyDown, Key::Tab}}},
      {{SDL_SCANCODE_A}, {}},
  };
  for (const auto& [pressed, made] : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(pressed.code));
    bool paste = true;
    EXPECT_EQ(Translate(pressed, &paste), made);
    EXPECT_FALSE(paste);
  }
}

TEST(Keys, CtrlVPastesOnceWhenPressed) {
  const auto pastes = [](const Pressed& pressed) {
    bool paste = false;
    Translate(pressed, &paste);
    return paste;
  };
  EXPECT_TRUE(pastes({SDL_SCANCODE_V, true, false, KMOD_LCTRL}));
  EXPECT_TRUE(pastes({SDL_SCANCODE_V, true, false, KMOD_RCTRL | KMOD_SHIFT}));
  EXPECT_FALSE(pastes({SDL_SCANCODE_V, false, false, KMOD_LCTRL}));
  EXPECT_FALSE(pastes({SDL_SCANCODE_V}));
  EXPECT_FALSE(pastes({SDL_SCANCODE_C, true, false, KMOD_LCTRL}));
}

}  // namespace
}  // namespace platform
