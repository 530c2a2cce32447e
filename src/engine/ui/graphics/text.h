/// Shaped, rich text in a rectangle. What does not fit is made smaller, until its smallest letter, one a
/// <size> tag makes smaller included, is at the style's least size.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace ui {

struct TextStyle {
  std::string_view font = "Vazirmatn-Medium";
  float size = 24;
  engine::Color color = engine::kWhite;
  /// Units of outline around each letter, and how far a copy of the outline drops below as a shadow.
  float outline = 0;
  float drop = 0;
  engine::Color outline_color = engine::kBlack;
  /// In ems.
  float line_height = 1.5f;
  float min_size = 18;

  constexpr TextStyle Colored(engine::Color other) const {
    TextStyle style = *this;
    style.color = other;
    return style;
  }
};

enum class TextAlign { Right, Center, Left };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  /// May hold rich-text tags; pass what a user wrote through `engine::Literal` first.
  void SetText(std::string text);
  const std::string& GetText() const { return text_; }
  /// An entry that must exist, with its arguments filled in.
  void SetEntry(std::string_view table, std::string_view key, const std::vector<std::string>& arguments = {});

  /// Also sets the colour.
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }
  void SetFontSize(float size);
  /// Shows every character as it is: no tags, no Persian digits.
  void SetLiteral(bool literal);
  void SetWrap(bool wrap);

  float NaturalLength(int axis) const override;
  void Draw(const Painter& painter) const override;

  /// Still too large for its rectangle at the least size.
  bool Overflows() const;
  /// The em of its smallest letter as drawn, in its node's units: after shrinking to fit and <size> tags.
  /// Zero when it draws no letter.
  float DrawnSize() const;
  bool HasMissingGlyphs() const;
  bool IsLiteral() const { return literal_; }
  bool RightToLeft() const;
  /// The local point, halfway up its line, before the UTF-16 character of that index.
  engine::Vec2 CaretPosition(std::size_t character) const;

  TextAlign align = TextAlign::Center;
  /// Lines start at the top edge rather than around the middle.
  bool top_aligned = false;

 private:
  struct Typeset;
  struct Placed;

  Typeset& Shaped() const;
  const Typeset& Fitted() const;
  std::vector<Placed> Place() const;
  void DrawGlyphs(const Painter& painter, const std::vector<Placed>& glyphs, float outline, float drop) const;

  std::string text_;
  TextStyle style_;
  bool literal_ = false;
  bool wrap_ = false;
  mutable std::unique_ptr<Typeset> typeset_;
};

}  // namespace ui
