/*
 * Copies a JSON body into a new string in one forward pass and swaps the values of secret members
 * for a mask. Quoted text that the pass meets is copied first, and only a colon after it makes it
 * a member name for `IsSecretMember` to judge. Other values are scanned on like the rest of the
 * body, which is how nested members are reached. A separate check finds line-breaking characters
 * in header values.
 */
#include "core/http/secrets.h"

#include <algorithm>
#include <cctype>

namespace core {
namespace {

// The quotes are part of the mask, so a number, list or object is replaced by a JSON string.
constexpr std::string_view kMask = R"("***")";

bool Equal(char a, char b) {
  // `tolower` is undefined for a negative `char`, hence the casts.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && std::ranges::equal(text.substr(text.size() - end.size()), end, Equal);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

/// Just past the text that opens at `at`, or the end of the body when it is cut off.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Steps over the escaped character, so an escaped quote does not end the text.
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

/// Just past the value that starts at `at`, however deep it nests.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      i = StringEnd(text, i);
      if (depth == 0) return i;
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') {
      // A closing bracket at depth 0 belongs to the enclosing object: in `{"access":12}` the value
      // ends at index 12 and the `}` is kept.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    }
    if (depth == 0 && (c == ',' || IsSpace(c))) return i;
    ++i;
  }
  return text.size();
}

}  // namespace

bool IsSecretMember(std::string_view name, Direction direction) {
  const auto is = [&](std::string_view word) { return std::ranges::equal(name, word, Equal); };
  return EndsWith(name, "password") || EndsWith(name, "token") || is("access") || is("refresh") ||
         (direction == Direction::Request && is("code"));
}

std::string WithoutSecrets(std::string_view body, Direction direction) {
  std::string out;
  out.reserve(body.size());
  std::size_t at = 0;
  while (at < body.size()) {
    if (body[at] != '"') {
      out += body[at++];
      continue;
    }
    const std::size_t end = StringEnd(body, at);
    // Drops both quotes: `"token"` at 1 ends at 8, which leaves 5 characters.
    const std::string_view name = body.substr(at + 1, end > at + 1 ? end - at - 2 : 0);
    out.append(body.substr(at, end - at));
    at = end;
    const std::size_t colon = SkipSpace(body, at);
    if (colon >= body.size() || body[colon] != ':' || !IsSecretMember(name, direction)) continue;
    const std::size_t value = SkipSpace(body, colon + 1);
    out.append(body.substr(at, value - at));
    if (value < body.size()) out.append(kMask);
    at = ValueEnd(body, value);
  }
  return out;
}

bool BreaksHeaderLine(std::string_view value) {
  // The length is given because the view would otherwise stop at the NUL.
  return value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace core
