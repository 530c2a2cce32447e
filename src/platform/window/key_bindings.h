/// The desktop keyboard: Space, X and C press the buttons "Fire1", "Fire2" and "Fire3", the arrows and the
/// editing keys reach the game as keys, and Ctrl+V pastes.
#pragma once

#include <vector>

#include "engine/input/input.h"

struct SDL_KeyboardEvent;

namespace platform {

struct KeyEffect {
  /// The clipboard's text is to be typed before `events`.
  bool paste = false;
  std::vector<engine::InputEvent> events;
};

/// Keys are taken by position, so that they hold on a Persian keyboard layout too.
KeyEffect TranslateKey(const SDL_KeyboardEvent& event);

}  // namespace platform
