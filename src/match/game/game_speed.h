/// The game-speed factor: the world's time scale while it is not paused, and the animations' default speed.
#pragma once

#include "core/config/live_options.h"

namespace match {

inline float GameSpeed() { return core::LiveOptions::Instance->TimeScale; }

}  // namespace match
