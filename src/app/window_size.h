/// The argument of --size.
#pragma once

#include <string>

namespace app {

struct WindowSize {
  int width = 1280;
  int height = 720;

  /// "1600x720"; throws on anything else, or on a size that no screen has.
  static WindowSize Parse(const std::string& text);
};

}  // namespace app
