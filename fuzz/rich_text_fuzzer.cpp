// Parses the input as rich text, with its tags, and turns it to UTF-16 and back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::RichText parsed = engine::ParseRichText(text, 24);
  // Each span starts inside the text, and after the one before it.
  std::size_t last = 0;
  for (const engine::TextSpan& span : parsed.spans) {
    if (span.start > parsed.characters.size() || span.start < last) __builtin_trap();
    last = span.start;
  }
  (void)engine::ToUtf8(engine::ToUtf16(text));
  (void)engine::PlainText(text);
  return 0;
}
