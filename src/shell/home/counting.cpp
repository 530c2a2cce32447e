/*
 * Formats whole numbers with separators, reads them back from a label's text, and runs the tween
 * that counts a label on.
 */
#include "shell/home/counting.h"

#include <charconv>
#include <cmath>

#include "engine/ui/graphics/text.h"

namespace screens {

std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Goes from right to left, so an insertion does not shift the places still to come: 1234567 gets
  // a comma at 4, then at 1, and reads 1,234,567.
  for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

int NumberBeforeSlash(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('/'))) {
    if (c == ',' || c == ' ') continue;
    digits += c;
  }
  int number = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The digits must parse to the end: "1,250/3,000" gives 1250, while "12a", an empty text or a
  // number too large for int gives 0.
  return read.ec == std::errc() && read.ptr == digits.data() + digits.size() ? number : 0;
}

engine::Tween CountOn(ui::Text& text, int from, int to, float seconds, float delay,
                      const std::function<std::string(int)>& write) {
  engine::tween::KillAll(text);
  return engine::tween::Value(
             text, static_cast<float>(from), static_cast<float>(to), seconds,
             [&text, write](float value) { text.SetText(write(static_cast<int>(std::lround(value)))); })
      .SetDelay(delay)
      .SetEase(engine::Ease::Linear)
      .Unscaled();
}

}  // namespace screens
