/// Persian and Latin text as glyphs: shaped once, in ems, and then broken into lines for any width.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/assets/image.h"
#include "engine/base/math.h"
#include "engine/text/rich_text.h"

namespace engine {

class Assets;
class Font;

struct Glyph {
  /// A glyph of a font, or an inline picture.
  Font* font = nullptr;
  unsigned index = 0;
  ImagePtr sprite;
  /// The first character it stands for.
  std::size_t character = 0;
  float scale = 1;
  std::optional<Color> color;
  float advance = 0;
  Vec2 offset{0};
  /// The bidirectional embedding level: odd runs right to left.
  std::uint8_t level = 0;
  bool blank = false;
  bool ends_paragraph = false;
  bool may_start_line = false;
};

struct TextLine {
  /// Indices of glyphs, from left to right.
  std::vector<std::size_t> glyphs;
  float width = 0;
  /// That of its largest glyph.
  float scale = 0;
};

class ShapedText {
 public:
  ShapedText() = default;
  /// A picture's name is a key of "SpriteTable" or a sprite's own key.
  ShapedText(const RichText& text, Font& font, Assets& assets);

  /// In reading order.
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  /// Text with any Persian letter in it reads from the right.
  bool RightToLeft() const { return right_to_left_; }
  /// Characters and pictures that cannot be drawn.
  int MissingGlyphs() const { return missing_glyphs_; }

  /// Breaks between words, and inside one only when it is wider than a line.
  std::vector<TextLine> Lines(float max_width = std::numeric_limits<float>::infinity()) const;

 private:
  struct Run;
  void ShapeRun(const std::u16string& characters, const Run& run);
  void AddSprite(const Run& run, Assets& assets);
  void MarkBreaks(const std::u16string& characters);
  TextLine MakeLine(std::size_t begin, std::size_t end) const;

  std::vector<Glyph> glyphs_;
  bool right_to_left_ = false;
  int missing_glyphs_ = 0;
};

}  // namespace engine
