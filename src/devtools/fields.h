/// The small controls that the test panels are made of: a number field, a choice among a few names, and the
/// reading of what a tester typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/elements.h"

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace devtools {

/// What the field holds, when all of it is one whole number; nothing otherwise.
std::optional<int> ReadInt(const ui::InputField* field);
/// The same for a decimal number, with a point.
std::optional<float> ReadFloat(const ui::InputField* field);
void ShowNumber(ui::InputField* field, int value);
void ShowNumber(ui::InputField* field, float value);

/// One of a few names, each a button in a row; the selected one is framed.
class ChoiceUI : public engine::Component {
 public:
  /// Unknown names select nothing.
  void Select(const std::string& option);
  void Click(std::size_t index);
  /// Empty until one is selected.
  const std::string& Option() const { return option_; }

  std::vector<std::string> Options;
  std::vector<engine::Node*> Marks;

 private:
  std::string option_;
};

/// `width` is that of each button.
ui::Element Layout(ChoiceUI& choice, std::vector<std::string> options, float width);

/// A field for a number, `width` units wide, named `name`.
ui::Element NumberField(std::string name, float width);
/// A button of the test panels with an English caption.
ui::Element ToolButton(std::string name, const ui::BoxStyle& style, const std::string& caption, float width);
/// An English row, read from the left.
template <class... Children>
ui::Element Line(float spacing, const Children&... children) {
  return ui::Row(spacing, children...).LeftToRight();
}

/// An English caption, as it stands.
ui::Element Words(const ui::TextStyle& style, const std::string& text);

}  // namespace devtools
