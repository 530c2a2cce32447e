/// What a player must never see on a screen: a text that overflows, is too small to read, or shows a key.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace drive {

/// No letter a player reads is smaller than this, in units of the 720-unit-high canvas.
inline constexpr float kSmallestLetter = 18;

/// Reports each fault under a canvas's node, one line each, naming the node.
void Inspect(const engine::Node& canvas, const std::function<void(const std::string&)>& report);

}  // namespace drive
