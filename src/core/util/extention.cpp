/*
 * Looks up texts by key, checks typed names, passwords and addresses against patterns, and serves
 * colours and random swaps. The text functions build on one another: the setters end in
 * `GetLocalizedStringWithArguments`, which looks up its arguments through
 * `GetLocalizedStringOrText`. Lookups and swaps use the current world, so one must exist when they
 * are called.
 */
#include "core/util/extention.h"

#include <unicode/regex.h>

#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"

namespace core::Extention {
namespace {

// In the order of `Colors`.
constexpr engine::Color kColors[] = {
    {1, 0, 0},    {0, 0.8f, 0},       {0, 0.5f, 1},    {1, 1, 1},       {0, 0, 0},       {1, 0.9f, 0},
    {1, 0, 1},    {0, 1, 1},          {1, 0.5f, 0},    {0, 0.4f, 0},    {0, 0.1f, 0.5f}, {0.4f, 0, 0},
    {0.5f, 0, 1}, {1, 0, 0.5f},       {1, 0.5f, 0.5f}, {0.3f, 1, 0.5f}, {0.2f, 0.9f, 1}, {0.5f, 0.5f, 0.5f},
    {1, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, {1, 0.7f, 0.5f}};
// Ties the table's length to `Bronze`, the last colour; the order of the rows is not checked.
static_assert(std::size(kColors) == static_cast<std::size_t>(Colors::Bronze) + 1);

enum class Extent { Whole, Anywhere };

// ICU calls do nothing once `status` holds an error, so a pattern that does not compile matches no
// text.
bool Matches(std::string_view pattern, std::string_view text, Extent extent) {
  UErrorCode status = U_ZERO_ERROR;
  const auto subject = icu::UnicodeString::fromUTF8(text);
  icu::RegexMatcher matcher(icu::UnicodeString::fromUTF8(pattern), subject, 0, status);
  return extent == Extent::Whole ? matcher.matches(status) : matcher.find(status);
}

}  // namespace

std::string GetLocalizedStringOrText(std::string_view table, std::string_view entry) {
  const std::string* text = engine::World::Current().strings().Find(table, entry);
  return text ? *text : std::string(entry);
}

std::string GetLocalizedStringWithArguments(std::string_view table, std::string_view entry,
                                            const std::vector<std::string>& arguments) {
  const std::string* text = engine::World::Current().strings().Find(table, entry);
  // Without an entry the key is returned as it is, and the arguments are ignored.
  if (!text) return std::string(entry);
  std::vector<std::string> localized;
  for (const std::string& argument : arguments)
    localized.push_back(GetLocalizedStringOrText(table, argument));
  return engine::FillPlaceholders(*text, localized);
}

void SetLocalizedStringOrText(ui::Text* text, std::string_view table, std::string_view entry,
                              const std::vector<std::string>& arguments) {
  if (text && !entry.empty()) text->SetText(GetLocalizedStringWithArguments(table, entry, arguments));
}

void SetLocalizedStringOrDefault(ui::Text* text, std::string_view table, std::string_view entry,
                                 std::string_view defaultValue, const std::vector<std::string>& arguments) {
  if (!text) return;
  if (entry.empty()) return text->SetText(std::string(defaultValue));
  // A missing entry passes `defaultValue` on as the key, so it is looked up too and shown as it
  // stands if the table lacks it.
  const bool known = engine::World::Current().strings().Find(table, entry) != nullptr;
  SetLocalizedStringOrText(text, table, known ? entry : defaultValue, arguments);
}

// One letter, 1 to 14 middle characters and a final letter or digit make 3 to 16 characters: "ab1"
// passes, "ab" and "ab_" do not.
bool ValidateUsername(std::string_view username) {
  return Matches(R"([a-zA-Z][a-zA-Z0-9._~!@#$%^&*()+=?<>\-]{1,14}[a-zA-Z0-9])", username, Extent::Whole);
}

bool ValidatePassword(std::string_view password) {
  return Matches(R"([a-zA-Z0-9._~!@#$%^&*()+=?<>\-]{5,16})", password, Extent::Anywhere);
}

bool ValidateEmail(std::string_view email) {
  return Matches(R"([\w\-.]+@([\w\-]+\.)+[\w\-]{2,4})", email, Extent::Whole);
}

engine::Color GetColor(Colors color) {
  const auto index = static_cast<std::size_t>(color);
  // A value outside the enumeration gives white; a negative one becomes a huge index and fails the
  // same test.
  return index < std::size(kColors) ? kColors[index] : engine::kWhite;
}

void ShakeRandome(std::span<std::string> collection, int count) {
  engine::Random& random = engine::World::Current().random();
  // Both picks may fall on the same element, and that round then changes nothing. The empty check
  // keeps `Pick` from having nothing to choose.
  for (int i = 0; i < count && !collection.empty(); ++i) {
    std::string& first = random.Pick(collection);
    first.swap(random.Pick(collection));
  }
}

}  // namespace core::Extention
