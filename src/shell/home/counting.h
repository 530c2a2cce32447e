/// Numbers that count up on a label, as the header, the level bar and the ball basket show them.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"

namespace ui {
class Text;
}

namespace screens {

/// "12,345": thousands separated, no decimals.
std::string Grouped(long long value);
/// The whole number written before the first "/" of `text`, ignoring spaces and separators; 0 when there is
/// none.
int NumberBeforeSlash(const std::string& text);

/// Counts on `text` from `from` to `to` on real time, writing each step with `write`, after ending any count
/// already running there.
engine::Tween CountOn(ui::Text& text, int from, int to, float seconds, float delay,
                      const std::function<std::string(int)>& write);

}  // namespace screens
