/*
 * Reads the text of --size as two whole numbers around an "x" and throws, quoting the text, when
 * its form or range is wrong.
 */
#include "app/window_size.h"

#include <sstream>
#include <stdexcept>

namespace app {

WindowSize WindowSize::Parse(const std::string& text) {
  constexpr WindowSize kLeast{640, 360}, kMost{8192, 8192};
  WindowSize size;
  char times = 0;
  std::istringstream in(text);
  // The second number must end the text: "1600x720" passes, "1600x720p" does not.
  const bool read = in >> size.width >> times >> size.height && times == 'x' && in.eof();
  if (!read || size.width < kLeast.width || size.height < kLeast.height || size.width > kMost.width ||
      size.height > kMost.height) {
    throw std::runtime_error("--size takes WxH, from 640x360 to 8192x8192, not \"" + text + "\"");
  }
  return size;
}

}  // namespace app
