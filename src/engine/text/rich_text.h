/// Reads the tags <size=30>, <size=80%>, <color=#RRGGBB> and <sprite name=coin>; anything else is text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct TextSpan {
  /// Where it begins in the characters; it lasts until the next span.
  std::size_t start = 0;
  /// Times the text's own size.
  float scale = 1;
  std::optional<Color> color;
  /// The name of the picture that stands in for this span's one character.
  std::string sprite;
};

struct RichText {
  std::u16string characters;
  std::vector<TextSpan> spans;
};

/// Also turns Latin digits into Persian ones, and the commas between them into the Persian thousands
/// separator, so that a screen has one digit style, except in what `Literal` has marked. `base_size` is
/// what an absolute <size> is measured against.
RichText ParseRichText(std::string_view text, float base_size);

/// The text exactly as it is.
RichText PlainText(std::string_view text);

/// Bytes that are not UTF-8 become replacement characters.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace engine
