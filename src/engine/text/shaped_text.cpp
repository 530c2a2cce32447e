/*
 * Shapes rich text into glyphs once, then breaks those glyphs into lines as often as needed. The
 * constructor finds the bidi levels, cuts the characters into runs, and has each run shaped by
 * HarfBuzz or turned into a picture; last, `MarkBreaks` notes where a line may start. `glyphs_`
 * stays in reading order throughout, which both the break marks and `Lines` depend on. Only
 * `MakeLine` puts the glyphs of a finished line into visual order.
 */
#include "engine/text/shaped_text.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "engine/text/string_tables.h"

namespace engine {
namespace {

// In ems, before the span's scale: at scale 2 a picture takes 2.6.
constexpr float kSpriteAdvance = 1.3f;

// Digits and punctuation do not count as letters here, so text made only of them reads from the
// left.
bool HasRightToLeftLetter(const std::u16string& characters) {
  return std::any_of(characters.begin(), characters.end(), [](char16_t character) {
    const UCharDirection direction = u_charDirection(character);
    return direction == U_RIGHT_TO_LEFT_ARABIC || direction == U_RIGHT_TO_LEFT;
  });
}

// In a right-to-left text Persian letters get level 1, and digits or Latin words among them level
// 2. If ICU fails, every character takes the base level.
std::vector<UBiDiLevel> BidiLevels(const std::u16string& characters, bool right_to_left) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), characters.data(), static_cast<std::int32_t>(characters.size()),
                right_to_left, nullptr, &status);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
  if (U_FAILURE(status)) return std::vector<UBiDiLevel>(characters.size(), right_to_left);
  return {levels, levels + characters.size()};
}

// Opening a break iterator loads its rules, so one is kept.
UBreakIterator* LineBreaker() {
  static UErrorCode status = U_ZERO_ERROR;
  static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "fa", nullptr, 0, &status));
  return breaker.getAlias();
}

// These characters need no glyph, so they neither call for the fallback font nor count as missing.
bool IsInvisible(char16_t character) {
  return character == u'\n' || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

/// Characters of one span, direction and font.
struct ShapedText::Run {
  std::size_t begin;
  std::size_t end;
  // Points into the RichText given to the constructor, so a run must not outlive that call.
  const TextSpan* span;
  std::uint8_t level;
  Font* font;
};

ShapedText::ShapedText(const RichText& text, Font& font, Assets& assets)
    : right_to_left_(HasRightToLeftLetter(text.characters)) {
  if (text.characters.empty()) return;
  const std::vector<UBiDiLevel> levels = BidiLevels(text.characters, right_to_left_);
  std::vector<Run> runs;
  const TextSpan* span = text.spans.data();
  for (std::size_t i = 0; i < text.characters.size(); ++i) {
    while (span != &text.spans.back() && (span + 1)->start <= i) ++span;
    const char16_t character = text.characters[i];
    Font* face = font.Has(character) || IsInvisible(character) ? &font : &Font::Load(assets, kFallbackFont);
    if (runs.empty() || runs.back().span != span || runs.back().level != levels[i] ||
        runs.back().font != face) {
      runs.push_back({i, i, span, levels[i], face});
    }
    runs.back().end = i + 1;
  }
  for (const Run& run : runs)
    run.span->sprite.empty() ? ShapeRun(text.characters, run) : AddSprite(run, assets);
  MarkBreaks(text.characters);
}

void ShapedText::ShapeRun(const std::u16string& characters, const Run& run) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                         hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  const bool backwards = run.level % 2 == 1;
  // The whole text goes in along with the run's bounds, so letters still join across a change of
  // colour, and clusters count from the start of the text.
  hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(characters.data()),
                      static_cast<int>(characters.size()), static_cast<unsigned>(run.begin),
                      static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer, backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, backwards ? HB_SCRIPT_ARABIC : HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
  hb_shape(run.font->Shaper(), buffer, nullptr, 0);
  // HarfBuzz gives a right-to-left run from left to right; this restores reading order.
  if (backwards) hb_buffer_reverse(buffer);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Turns font units into ems: with 2048 units per em and a scale of 0.8, an advance of 1024
  // becomes 0.4.
  const float unit = run.span->scale / run.font->UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    const char16_t character = characters[infos[i].cluster];
    const bool missing = infos[i].codepoint == 0;
    if (missing && !IsInvisible(character)) ++missing_glyphs_;
    glyphs_.push_back({.font = run.font,
                       .index = infos[i].codepoint,
                       .character = infos[i].cluster,
                       .scale = run.span->scale,
                       .color = run.span->color,
                       .advance = missing ? 0 : static_cast<float>(positions[i].x_advance) * unit,
                       .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * unit,
                       .level = run.level,
                       .blank = missing || character == u' ',
                       .ends_paragraph = character == u'\n'});
  }
}

void ShapedText::AddSprite(const Run& run, Assets& assets) {
  const std::string* key = assets.Strings().Find("SpriteTable", run.span->sprite);
  const ImagePtr sprite = assets.FindSprite(key ? *key : run.span->sprite);
  // A picture that is not found is counted, yet still gets a blank glyph of the usual width.
  if (!sprite) ++missing_glyphs_;
  glyphs_.push_back({.sprite = sprite,
                     .character = run.begin,
                     .scale = run.span->scale,
                     .advance = kSpriteAdvance * run.span->scale,
                     .level = run.level,
                     .blank = !sprite});
}

void ShapedText::MarkBreaks(const std::u16string& characters) {
  if (characters.find(u' ') == std::u16string::npos) return;
  UErrorCode status = U_ZERO_ERROR;
  // The shared iterator keeps a pointer to these characters, so every use has to set its text
  // first.
  ubrk_setText(LineBreaker(), characters.data(), static_cast<std::int32_t>(characters.size()), &status);
  std::size_t next_break = 0;
  for (Glyph& glyph : glyphs_) {
    // In "ab cd" the breaks are 0, 3 and 5, so a and c are marked. Where one character has several
    // glyphs only the first is marked, since the break has moved on by the second.
    glyph.may_start_line = glyph.character == next_break;
    while (next_break <= glyph.character) next_break = static_cast<std::size_t>(ubrk_next(LineBreaker()));
  }
}

std::vector<TextLine> ShapedText::Lines(float max_width) const {
  std::vector<TextLine> lines;
  std::size_t begin = 0, last_break = 0;
  float width = 0;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.may_start_line) last_break = i;
    width += glyph.advance;
    // A line takes at least one glyph, however narrow the width, or the loop would never advance.
    // Blanks may hang over the edge, and marks without an advance stay with their letter.
    const bool full = width > max_width && i > begin && !glyph.blank && glyph.advance > 0;
    if (!full && !glyph.ends_paragraph) continue;
    // With advances of 1 and a width of 4, "ab cd" overflows at d; the line ends at the break
    // before c, and c is then measured again on the next line. Without a break since `begin`, the
    // line ends before the glyph that did not fit.
    const std::size_t end = !full ? i + 1 : last_break > begin ? last_break : i;
    lines.push_back(MakeLine(begin, end));
    begin = end;
    i = end - 1;
    width = 0;
  }
  // Empty text, or text that ends in a newline, gets an empty last line here, so there is always
  // at least one.
  lines.push_back(MakeLine(begin, glyphs_.size()));
  return lines;
}

TextLine ShapedText::MakeLine(std::size_t begin, std::size_t end) const {
  // Blanks at a break take no room; those at the very end do, for the caret's sake.
  while (end > begin && end < glyphs_.size() && glyphs_[end - 1].blank) --end;
  std::vector<UBiDiLevel> levels;
  for (std::size_t i = begin; i < end; ++i) levels.push_back(glyphs_[i].level);
  std::vector<std::int32_t> order(levels.size());
  // Fills `order` with logical positions from left to right: levels 1, 1, 2, 2 give 2, 3, 1, 0,
  // two letters read from the right with a number to their left.
  ubidi_reorderVisual(levels.data(), static_cast<std::int32_t>(levels.size()), order.data());

  // Starting at 0 lets a line of small glyphs have a scale below 1; an empty line has no glyph to
  // measure and takes 1.
  TextLine line{.scale = order.empty() ? 1.0f : 0.0f};
  for (const std::int32_t logical : order) {
    const Glyph& glyph = glyphs_[line.glyphs.emplace_back(begin + static_cast<std::size_t>(logical))];
    line.width += glyph.advance;
    line.scale = std::max(line.scale, glyph.scale);
  }
  return line;
}

}  // namespace engine
