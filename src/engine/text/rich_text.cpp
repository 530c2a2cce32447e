/*
 * Turns tagged UTF-8 text into UTF-16 characters and a list of spans that say how each stretch of
 * them looks. `Parse` walks the text from the front and offers each possible tag to `ApplyTag`;
 * what that refuses goes to `Append` as ordinary text. Open sizes and colours lie on two stacks,
 * and `BeginSpan` starts a span from their tops whenever one changes or a picture comes. Even
 * empty text yields one span, so a reader of the result can always take the first.
 */
#include "engine/text/rich_text.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr char16_t kSpritePlace = u'\uFFFC';
constexpr char16_t kLiteralStart = u'\u2068';
constexpr char16_t kIsolateEnd = u'\u2069';
constexpr char16_t kPersianZero = u'\u06F0';
constexpr char16_t kPersianThousands = u'\u066C';
constexpr char16_t kPersianPercent = u'\u066A';
constexpr char16_t kPersianDecimal = u'\u066B';
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 4;

std::optional<Color> ParseColor(std::string_view hex) {
  std::uint32_t value = 0;
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  if (std::from_chars(hex.begin(), hex.end(), value, 16).ptr != hex.end()) return std::nullopt;
  // With eight digits the last two are split off as a share of 255: FF000080 gives Hex(0xFF0000)
  // and 128 / 255, about 0.5.
  return hex.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

std::optional<float> ParseScale(std::string_view size, float base_size) {
  const bool percent = size.ends_with('%');
  if (percent) size.remove_suffix(1);
  int value = 0;
  if (size.empty() || std::from_chars(size.begin(), size.end(), value).ptr != size.end()) return std::nullopt;
  // With a base size of 40, "30" gives 0.75 and "80%" gives 0.8, while "300" would give 7.5 and is
  // held at 4.
  return std::clamp(static_cast<float>(value) / (percent ? 100 : base_size), kSmallestScale, kLargestScale);
}

class Parser {
 public:
  explicit Parser(float base_size) : base_size_(base_size) { BeginSpan(); }

  RichText Parse(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t close = text[0] == '<' ? text.find('>') : std::string_view::npos;
      const bool tag = close != std::string_view::npos && ApplyTag(text.substr(1, close - 1));
      // A refused tag is consumed only up to the next '<', so a real tag after it is still found.
      // Searching from 1 skips the '<' at the front, so each round makes progress.
      const std::size_t length = tag ? close + 1 : std::min(text.find('<', 1), text.size());
      if (!tag) Append(text.substr(0, length));
      text.remove_prefix(length);
    }
    return std::move(result_);
  }

 private:
  void Append(std::string_view text) {
    const std::u16string characters = ToUtf16(text);
    const auto digit_at = [&](std::size_t at) {
      return at < characters.size() && characters[at] >= u'0' && characters[at] <= u'9';
    };
    for (std::size_t at = 0; at < characters.size(); ++at) {
      char16_t character = characters[at];
      if (character == kLiteralStart || character == kIsolateEnd) in_literal_ = character == kLiteralStart;
      // Only the local copy changes, so the neighbour tests below still see Latin digits: 1,234.5%
      // gets all three of its signs replaced.
      if (!in_literal_ && digit_at(at)) character += kPersianZero - u'0';
      // A comma inside a number groups its thousands.
      if (!in_literal_ && character == u',' && at > 0 && digit_at(at - 1) && digit_at(at + 1))
        character = kPersianThousands;
      // A point inside a number separates its decimals, as Persian writes them.
      if (!in_literal_ && character == u'.' && at > 0 && digit_at(at - 1) && digit_at(at + 1))
        character = kPersianDecimal;
      // And a percent sign after it is the Persian one.
      if (!in_literal_ && character == u'%' && at > 0 && digit_at(at - 1)) character = kPersianPercent;
      result_.characters += character;
    }
  }

  template <class T>
  bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that cannot be read makes the whole tag ordinary text and leaves the stack alone.
    if (!value) return false;
    stack.push_back(*value);
    BeginSpan();
    return true;
  }

  template <class T>
  bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing open is swallowed without effect.
    if (!stack.empty()) stack.pop_back();
    BeginSpan();
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    const auto after = [&](std::string_view prefix) { return tag.substr(prefix.size()); };
    if (tag.starts_with("size=")) return Push(scales_, ParseScale(after("size="), base_size_));
    if (tag.starts_with("color=#")) return Push(colors_, ParseColor(after("color=#")));
    if (tag == "/size") return Pop(scales_);
    if (tag == "/color") return Pop(colors_);
    if (!tag.starts_with("sprite name=") || after("sprite name=").empty()) return false;
    // The picture gets a span of its own for its one placeholder; the second `BeginSpan` keeps its
    // name off the text that follows.
    BeginSpan().sprite = after("sprite name=");
    result_.characters += kSpritePlace;
    BeginSpan();
    return true;
  }

  TextSpan& BeginSpan() {
    auto& spans = result_.spans;
    // Tags in direct succession would leave a span without characters, so the newer span replaces
    // it.
    if (!spans.empty() && spans.back().start == result_.characters.size()) spans.pop_back();
    return spans.emplace_back(TextSpan{result_.characters.size(), scales_.empty() ? 1 : scales_.back(),
                                       colors_.empty() ? std::nullopt : std::optional(colors_.back())});
  }

  float base_size_;
  RichText result_;
  std::vector<float> scales_;
  std::vector<Color> colors_;
  // Kept between calls of `Append`, because a '<' inside a literal cuts it into several pieces.
  bool in_literal_ = false;
};

}  // namespace

RichText ParseRichText(std::string_view text, float base_size) { return Parser(base_size).Parse(text); }

RichText PlainText(std::string_view text) { return {ToUtf16(text), {TextSpan()}}; }

std::u16string ToUtf16(std::string_view text) {
  const auto wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
  return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  // The `false` says that the text need not end in a zero; ICU reads it in place.
  return icu::UnicodeString(false, text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(bytes);
}

}  // namespace engine
