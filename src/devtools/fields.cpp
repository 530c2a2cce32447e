/*
 * Builds the test panels' small controls and converts between typed text and numbers. Reading goes
 * through `Trimmed` and then the strict parser `Read`, which gives a number or nothing. A choice
 * row is tied together by index: a button passes its position to `Click`, which selects the name
 * stored there and moves the visible mark.
 */
#include "devtools/fields.h"

#include <fmt/core.h>

#include <charconv>

#include "core/services/sound_effect_handler.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/elements.h"
#include "shell/theme/parts.h"

namespace devtools {
using namespace ui;
using namespace theme;
using namespace screens;

namespace {

constexpr float kChoiceHeight = 48;
constexpr float kFieldHeight = 48;

std::string Trimmed(const ui::InputField* field) {
  if (!field) return {};
  std::string text = field->GetText();
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

template <class Number>
std::optional<Number> Read(const ui::InputField* field) {
  // Kept in a local because the pointers below point into it.
  const std::string text = Trimmed(field);
  // from_chars takes no plus sign; a tester may well type one.
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  const char* end = text.data() + text.size();
  Number value{};
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The parser must reach the end of the text: " +12 " gives 12, while "12a" stops early and gives
  // nothing. A number too large for the type sets `error`.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ReadInt(const ui::InputField* field) { return Read<int>(field); }

std::optional<float> ReadFloat(const ui::InputField* field) {
  const std::optional<float> value = Read<float>(field);
  // `from_chars` also accepts "inf" and "nan", which are refused here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

void ShowNumber(ui::InputField* field, int value) {
  if (field) field->SetText(std::to_string(value));
}

void ShowNumber(ui::InputField* field, float value) {
  // fmt writes the shortest form that reads back as the same float, so 0.1f shows as "0.1".
  if (field) field->SetText(fmt::format("{}", value));
}

void ChoiceUI::Select(const std::string& option) {
  // Cleared first, so that an unknown name leaves no selection and hides the marks.
  option_.clear();
  for (std::size_t i = 0; i < Options.size(); ++i) {
    const bool chosen = Options[i] == option;
    if (chosen) option_ = option;
    if (i < Marks.size()) Marks[i]->SetActive(chosen);
  }
}

void ChoiceUI::Click(std::size_t index) {
  if (index >= Options.size()) return;
  Select(Options[index]);
  core::PlaySound(core::SoundEffects::Tab);
}

Element Layout(ChoiceUI& choice, std::vector<std::string> options, float width) {
  // Stored in the order in which the buttons are made, since `Click` finds the name by the
  // button's index.
  choice.Options = options;
  Element row = Row(4).Named("ChoiceUI");
  // Rows run from the right; these are identifiers, read from the left.
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The click handler holds a reference to `choice`, which must therefore live as long as the
    // row; `i` is copied.
    row = row.Children(Group(options[i], Panel(kField).Stretch(),
                             Label(kCaptionStrong).Says(engine::Literal(options[i])).Anchor(kCenter),
                             Panel(kSelection).Named("Mark").Stretch().Hidden().Bind(choice.Marks))
                           .Size(width, kChoiceHeight)
                           .OnClick([&choice, i] { choice.Click(i); }));
  }
  return row.LeftToRight();
}

Element NumberField(std::string name, float width) {
  // Twelve characters are enough for any int, the longest being "-2147483648" with 11.
  return TextField(std::move(name), "", "icon/hash-bold")
      .Width(width)
      .Height(kFieldHeight)
      .With<InputField>([](InputField& field) { field.max_length = 12; });
}

Element ToolButton(std::string name, const BoxStyle& style, const std::string& caption, float width) {
  return ButtonFace(std::move(name), style).Width(width).Children(Label(kTag).Says(engine::Literal(caption)));
}

Element Words(const TextStyle& style, const std::string& text) {
  return Label(style).Says(engine::Literal(text));
}

}  // namespace devtools
