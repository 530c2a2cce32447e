/*
 * Shapes, fits and draws text through one cached Typeset. Setters that change shaping or wrapping
 * drop it; Shaped rebuilds it on demand, and Fitted adds the size and lines for the node's current
 * box. Place turns those lines into pen positions, which drawing and the caret both use. Colour
 * and alignment are read at that point, so they can change without new shaping.
 */
#include "engine/ui/graphics/text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/shaped_text.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/painter.h"

namespace ui {
using engine::Bounds;
using engine::Glyph;
using engine::TextLine;
using engine::Vec2;

namespace {

// In ems: how far the baseline lies under a line's middle, and the height that letters really take.
constexpr float kBaselineDrop = 0.27f;
constexpr float kInkHeight = 1;
constexpr float kSpriteSize = 1.2f;
// In units: a line of 100.3 still fits a box of 100.
constexpr float kSlack = 0.5f;

// Widest line and total height, both in ems; callers multiply by the font size.
Vec2 Extent(const std::vector<TextLine>& lines, float line_height) {
  Vec2 extent(0);
  for (const TextLine& line : lines)
    extent = {std::max(extent.x, line.width), extent.y + line.scale * line_height};
  return extent;
}

}  // namespace

// The shaped text and its unbroken extent depend on text and style alone. The other fields hold
// results for the last width measured or box fitted.
struct Text::Typeset {
  engine::ShapedText shaped;
  Vec2 unbroken{0};
  // No real width is negative, so the first request always measures; the box below starts at -1
  // for the same reason.
  float measured_width = -1;
  float measured_height = 0;

  Vec2 box{-1};
  float size = 0;
  std::vector<TextLine> lines;
  bool overflows = false;
};

// The glyph pointer leads into the cached typeset, so it must not be kept past a setter that drops
// that.
struct Text::Placed {
  const Glyph* glyph;
  /// On the baseline, at the glyph's left edge.
  Vec2 pen;
};

// Defined here, where Typeset is complete, as the unique_ptr to it requires.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string text) {
  // Setting the same text every frame costs no new shaping.
  if (text == text_) return;
  text_ = std::move(text);
  typeset_.reset();
}

void Text::SetEntry(std::string_view table, std::string_view key, const std::vector<std::string>& arguments) {
  const std::string* entry = world().strings().Find(table, key);
  if (!entry) engine::LogError("Missing text {}/{}", table, key);
  // A missing entry shows its key instead of nothing.
  SetText(entry ? engine::FillPlaceholders(*entry, arguments) : std::string(key));
}

void Text::SetStyle(const TextStyle& style) {
  // The font name is a view that later shaping reads again, so its characters must outlive this
  // text.
  style_ = style;
  color = style.color;
  typeset_.reset();
}

void Text::SetFontSize(float size) {
  // The size is a divisor when lines are broken, so it must stay above zero.
  style_.size = std::max(size, 1.0f);
  typeset_.reset();
}

void Text::SetLiteral(bool literal) {
  literal_ = literal;
  typeset_.reset();
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  // Shaping is the same either way, but Fitted would otherwise return the old lines for an
  // unchanged box.
  typeset_.reset();
}

Text::Typeset& Text::Shaped() const {
  if (typeset_) return *typeset_;
  engine::Assets& assets = world().assets();
  const engine::RichText rich =
      literal_ ? engine::PlainText(text_) : engine::ParseRichText(text_, style_.size);
  typeset_ = std::make_unique<Typeset>(Typeset{{rich, engine::Font::Load(assets, style_.font), assets}});
  typeset_->unbroken = Extent(typeset_->shaped.Lines(), style_.line_height) * style_.size;
  return *typeset_;
}

// Measured at the full style size, before any shrinking. A wrapped height follows from the node's
// current width, so that width must be settled first.
float Text::NaturalLength(int axis) const {
  Typeset& typeset = Shaped();
  if (axis == 0 || !wrap_) return std::ceil(typeset.unbroken[axis]);
  const float width = node().Size().x;
  if (std::exchange(typeset.measured_width, width) != width) {
    const auto lines = typeset.shaped.Lines((width + kSlack) / style_.size);
    typeset.measured_height = std::ceil(Extent(lines, style_.line_height).y * style_.size);
  }
  return typeset.measured_height;
}

const Text::Typeset& Text::Fitted() const {
  Typeset& typeset = Shaped();
  const Vec2 box = node().Size();
  // The lines and size still hold while the box is the same.
  if (std::exchange(typeset.box, box) == box) return typeset;
  // The least size holds for the smallest letter, one that a <size> tag makes smaller included.
  float smallest_scale = 1;
  for (const Glyph& glyph : typeset.shaped.Glyphs()) {
    if (!glyph.blank && glyph.font) smallest_scale = std::min(smallest_scale, glyph.scale);
  }
  // With a minimum of 18 and a smallest scale of 0.9 the floor is 20, where that letter is drawn
  // at 18. The floor is capped at the style size, so text never grows.
  const float least = std::min(style_.size, style_.min_size / smallest_scale);
  // Lines are broken anew at each size, because a smaller one fits more ems across. The last step
  // lands exactly on the floor, which ends the loop even if the text still overflows.
  for (typeset.size = style_.size;; typeset.size = std::max(typeset.size - 1, least)) {
    typeset.lines = wrap_ ? typeset.shaped.Lines((box.x + kSlack) / typeset.size) : typeset.shaped.Lines();
    // Leaves out the spacing beyond the letters: one line of height 1.5 at size 24 counts as 24
    // high, not 36.
    const Vec2 ink =
        (Extent(typeset.lines, style_.line_height) - Vec2(0, style_.line_height - kInkHeight)) * typeset.size;
    typeset.overflows = !text_.empty() && (ink.x > box.x + kSlack || ink.y > box.y + kSlack);
    if (!typeset.overflows || typeset.size <= least) return typeset;
  }
}

bool Text::Overflows() const { return Fitted().overflows; }

float Text::DrawnSize() const {
  const Typeset& typeset = Fitted();
  // Zero stands for no letter found yet.
  float smallest = 0;
  for (const TextLine& line : typeset.lines) {
    for (const std::size_t index : line.glyphs) {
      const Glyph& glyph = typeset.shaped.Glyphs()[index];
      if (glyph.blank || !glyph.font) continue;
      const float em = typeset.size * glyph.scale;
      smallest = smallest == 0 ? em : std::min(smallest, em);
    }
  }
  return smallest;
}

bool Text::HasMissingGlyphs() const { return Shaped().shaped.MissingGlyphs() > 0; }

bool Text::RightToLeft() const { return Shaped().shaped.RightToLeft(); }

std::vector<Text::Placed> Text::Place() const {
  const Typeset& typeset = Fitted();
  const Bounds area = node().LocalBounds();
  const float size = typeset.size;
  // The share of a line's spare width that goes to its left.
  const float share = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
  float top =
      top_aligned ? area.max.y : area.Center().y + Extent(typeset.lines, style_.line_height).y * size / 2;
  std::vector<Placed> placed;
  for (const TextLine& line : typeset.lines) {
    // The baseline lies half a line and the drop below the top: at size 20 and line height 1.5
    // that is (0.75 + 0.27) * 20 = 20.4 units.
    Vec2 pen(area.min.x + (area.Size().x - line.width * size) * share,
             top - (style_.line_height / 2 + kBaselineDrop) * line.scale * size);
    for (const std::size_t index : line.glyphs) {
      placed.push_back({&typeset.shaped.Glyphs()[index], pen});
      pen.x += placed.back().glyph->advance * size;
    }
    top -= style_.line_height * line.scale * size;
  }
  return placed;
}

Vec2 Text::CaretPosition(std::size_t character) const {
  const Bounds area = node().LocalBounds();
  const float size = Fitted().size;
  // Where the caret stands when no glyph qualifies, as in empty text.
  Vec2 caret(align == TextAlign::Left     ? area.min.x
             : align == TextAlign::Center ? area.Center().x
                                          : area.max.x,
             top_aligned ? area.max.y - style_.line_height * size / 2 : area.Center().y);
  // After the last glyph before the character; at the very start, before the first.
  const Glyph* nearest = nullptr;
  for (const auto& [glyph, pen] : Place()) {
    const bool before = glyph->character < character;
    // Of the glyphs before the character, the one latest in the shaped array wins, whatever order
    // the line shows them in. Otherwise only a glyph of character 0 counts, and only for a caret
    // at 0.
    if (before ? nearest && nearest > glyph : character > 0 || glyph->character > 0) continue;
    nearest = glyph;
    // Odd levels run right to left, so the caret after such a glyph is at its left edge, and at
    // the very start at its right edge.
    const bool right_edge = before != (glyph->level % 2 == 1);
    caret = pen + Vec2(right_edge ? glyph->advance : 0, kBaselineDrop) * size;
  }
  return caret;
}

// Every outline goes under every letter, or it would cut into the letter joined to it.
void Text::Draw(const Painter& painter) const {
  if (text_.empty() || color.a <= 0) return;
  // Letters and outlines may reach outside the box, so the test allows two ems around it.
  // Overflowing text can reach further and skips the test.
  const float reach = style_.size * 2;
  if (!Overflows() && painter.ToCanvas(node().LocalBounds().Grown(reach)).Intersection(painter.clip).Empty())
    return;
  const std::vector<Placed> glyphs = Place();
  if (style_.outline > 0 && style_.drop > 0) DrawGlyphs(painter, glyphs, style_.outline, style_.drop);
  if (style_.outline > 0) DrawGlyphs(painter, glyphs, style_.outline, 0);
  DrawGlyphs(painter, glyphs, 0, 0);
}

void Text::DrawGlyphs(const Painter& painter, const std::vector<Placed>& glyphs, float outline,
                      float drop) const {
  const float size = Fitted().size;
  // Enlarged text is drawn anew in steps of a half, so that a scale animation needs few bitmaps.
  const float zoom = std::max(1.0f, std::round(painter.PixelScale() / painter.pixels_per_unit * 2) / 2);
  // A scale of 1.3 gives round(2.6) / 2 = 1.5; a scale below 1 keeps 1.
  const float density = painter.pixels_per_unit * zoom;
  const bool upright = painter.y_axis == Vec2(0, 1);
  for (const auto& [glyph, pen] : glyphs) {
    const float em = size * glyph->scale;
    // Sprites are drawn only in the letter pass, in their own colours, and take just the text's
    // alpha.
    if (glyph->sprite && outline == 0) {
      const Vec2 shape(glyph->sprite->Width(), glyph->sprite->Height());
      const Vec2 half = shape / std::max(shape.x, shape.y) * em * kSpriteSize / 2.0f;
      const Vec2 centre = pen + Vec2(glyph->advance * size / 2, kBaselineDrop * em);
      painter.Draw(*glyph->sprite, {centre - half, centre + half}, engine::kWhite.WithAlpha(color.a));
    }
    if (glyph->blank || !glyph->font) continue;
    const int pixels = std::max(1, static_cast<int>(std::lround(em * density)));
    const engine::GlyphBitmap& bitmap = glyph->font->Bitmap(glyph->index, pixels, outline * density);
    if (!bitmap.image) continue;
    // Dividing by the rounded pixel count keeps the exact size: an em of 10.2 at density 2 gets 20
    // pixels of 0.51 units.
    const float unit = em / static_cast<float>(pixels);
    Vec2 corner = pen + glyph->offset * size + bitmap.offset * unit - Vec2(0, drop);
    // Moves the baseline to the nearest pixel row: at 2 pixels a unit, 10.3 becomes 10.5. Using
    // the pen rather than the corner shifts a line's letters together.
    if (upright) corner.y -= std::remainder(painter.origin.y + pen.y, 1 / painter.pixels_per_unit);
    // The text's alpha is left out here because it is multiplied in below; otherwise 0.5 would
    // count twice and give 0.25.
    const engine::Color fill = outline > 0 ? style_.outline_color : glyph->color.value_or(color.WithAlpha(1));
    painter.Draw(*bitmap.image, {corner, corner + Vec2(bitmap.image->Width(), bitmap.image->Height()) * unit},
                 fill.WithAlpha(fill.a * color.a));
  }
}

}  // namespace ui
