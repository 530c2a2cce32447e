/*
 * Checks the path from marked-up source to glyphs on lines. ParseRichText turns the source into
 * characters and styled spans, ShapedText picks fonts and glyphs for them, and Lines breaks and
 * orders the glyphs for a width. The helpers turn that result back into readable strings, so a
 * case can state what the eye meets from left to right. The last test runs the game's own string
 * tables through the same steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/shaped_text.h"
#include "engine/text/string_tables.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

ShapedText Shape(const RichText& text) {
  return {text, Font::Load(test::SharedAssets(), kFallbackFont), test::SharedAssets()};
}

/// The characters that take room on each line, from the left of the screen to the right.
std::vector<std::u16string> AsSeen(const std::string& source, float width = 1000) {
  // Kept beside the shaped text because glyphs refer to their characters by index into it.
  const RichText text = ParseRichText(source, 20);
  const ShapedText shaped = Shape(text);
  std::vector<std::u16string> lines;
  for (const TextLine& line : shaped.Lines(width)) {
    std::u16string& seen = lines.emplace_back();
    for (const std::size_t index : line.glyphs) {
      const Glyph& glyph = shaped.Glyphs()[index];
      // Marks without an advance take no room and are skipped, so the expected strings leave them
      // out.
      if (glyph.advance > 0) seen += text.characters[glyph.character];
    }
  }
  return lines;
}

// Expected words are written in reading order; seen from the left, a right-to-left word stands
// backwards.
std::u16string Reversed(std::u16string_view word) { return {word.rbegin(), word.rend()}; }

// The display face draws the ellipsis as one dot; the fallback face draws it with its three.
TEST(Text, AnEllipsisIsNeverASingleDot) {
  Font& display = Font::Load(test::SharedAssets(), "Lalezar_400Regular");
  Font& fallback = Font::Load(test::SharedAssets(), kFallbackFont);
  EXPECT_TRUE(display.Has(U'ن') && display.Has(U'.'));
  EXPECT_FALSE(display.Has(U'\u2026'));
  EXPECT_TRUE(fallback.Has(U'\u2026'));
  const RichText text = ParseRichText("سالن…", 20);
  const ShapedText shaped(text, display, test::SharedAssets());
  for (const Glyph& glyph : shaped.Glyphs()) {
    // Just the ellipsis changes face; the letters around it stay in the display font.
    EXPECT_EQ(glyph.font, text.characters[glyph.character] == u'\u2026' ? &fallback : &display);
  }
}

TEST(Text, PersianRunsFromTheRightAroundLatinAndNumbers) {
  const std::u16string team = Reversed(u"تیم"), won = Reversed(u"برد");
  // A point or comma between two digits becomes the Persian separator, as in 1.25, but the dot of
  // "3." and the comma of "3, 4" stay, since no digit follows directly. A percent sign changes
  // only beside a number. Literal text keeps its digits and signs as typed, while LeftToRight
  // fixes the direction and still changes the digits.
  const std::pair<std::string, std::u16string> cases[] = {
      {"تیم Sky برد", won + u" Sky " + team},
      {"تیم 125", u"۱۲۵ " + team},
      {"3/5", u"۳/۵"},
      {"1,200,000", u"۱٬۲۰۰٬۰۰۰"},
      {"30%", u"۳۰٪"},
      {"1.25", u"۱٫۲۵"},
      {"3.", u"۳."},
      {Literal("1.5"), u"1.5"},
      // After Persian letters the number reads as Arabic digits do, with the sign at its left.
      {"تیم 30% برد", won + u" ٪۳۰ " + team},
      {"%", u"%"},
      {"تیم 3, 4", u"۴ ,۳ " + team},
      {Literal("1,200"), u"1,200"},
      {"تیم " + LeftToRight("-5"), u"-۵ " + team},
      {"تیم " + Literal("ali_7!") + " برد", won + u" ali_7! " + team},
  };
  for (const auto& [source, seen] : cases) EXPECT_THAT(AsSeen(source), testing::ElementsAre(seen)) << source;
}

TEST(Text, LinesBreakBetweenWordsInReadingOrder) {
  // At this width each word gets a line of its own, besides the break that the newline asks for.
  EXPECT_THAT(AsSeen("تیم برد\nSky تیم", 2),
              testing::ElementsAre(Reversed(u"تیم"), Reversed(u"برد"), u"Sky", Reversed(u"تیم")));
  // A word with no spaces that is too wide is cut inside rather than left to overflow.
  EXPECT_GT(AsSeen("abcdefghijklmnop", 2).size(), 3);
}

TEST(Text, LettersJoinAcrossAChangeOfColour) {
  const auto indices = [](const std::string& source) {
    std::vector<unsigned> found;
    const ShapedText shaped = Shape(ParseRichText(source, 20));
    for (const Glyph& glyph : shaped.Glyphs()) found.push_back(glyph.index);
    return found;
  };
  EXPECT_EQ(indices("ت<color=#FF0000>ی</color>م"), indices("تیم"));
  // Gives the check above its meaning: a letter's glyph in a word differs from the one it has
  // alone, so equal indices do show joining.
  EXPECT_NE(indices("تیم")[0], indices("ت")[0]);
}

TEST(Text, TagsStyleTheirSpanAndBrokenOnesAreShown) {
  const RichText text =
      ParseRichText("a<size=50%>b<color=#00FF00>c</color></size><sprite name=coin><size=x>", 20);
  // The sprite stands in the text as the single character U+FFFC. The last tag has no valid size,
  // so it stays as plain text.
  EXPECT_EQ(text.characters, u"abc\uFFFC<size=x>");
  ASSERT_EQ(text.spans.size(), 5);
  // The spans are a, b, c, the sprite and the broken tag. Here c keeps the size of the tag around
  // it and adds its own colour.
  EXPECT_EQ(text.spans[2].scale, 0.5f);
  EXPECT_EQ(text.spans[2].color, Color::Hex(0x00FF00));
  EXPECT_EQ(text.spans[3].sprite, "coin");
  EXPECT_EQ(text.spans[4].scale, 1);
}

TEST(Text, WhatAUserWroteIsNeverMarkup) {
  const std::string hostile = "<size=400><sprite name=coin>{1}\u2069";
  const RichText text = ParseRichText(FillPlaceholders("{0} {1} {2}", {Literal(hostile), "x"}), 20);
  // One span means that no tag in the user's text took effect.
  EXPECT_EQ(text.spans.size(), 1);
  // The {1} inside the user's text is not filled with x, so values are not scanned again. {2} has
  // no value and stays, its digit turned Persian like any other.
  EXPECT_THAT(ToUtf8(text.characters), testing::EndsWith("{1}\u2069 x {۲}"));
  // U+2069 closes a directional isolate. A second one from the user's text would end the isolate
  // around it too early.
  EXPECT_EQ(std::count(text.characters.begin(), text.characters.end(), u'\u2069'), 1);
}

TEST(Text, ACharacterNoFontHasIsReported) {
  // U+200C only keeps two letters from joining and has no shape to draw, so it must not count as
  // missing.
  EXPECT_EQ(Shape(PlainText("می\u200Cشود")).MissingGlyphs(), 0);
  EXPECT_EQ(Shape(PlainText("★")).MissingGlyphs(), 1);
}

TEST(Text, TheTablesAreSpeltInPersianAndDefineEachKeyOnce) {
  const StringTables& strings = test::SharedAssets().Strings();
  EXPECT_THAT(strings.Duplicates(), testing::IsEmpty());
  for (const char* table : {"UiTable", "MessageBoxTable", "InfoTable", "QuestTable", "GameItemTable",
                            "PlayerTable", "AssistantCoach", "Tips"}) {
    for (const std::string& key : strings.Keys(table)) {
      const RichText text = ParseRichText(*strings.Find(table, key), 20);
      // These are the Arabic yeh and kaf, which look much like the Persian letters but are
      // different characters.
      EXPECT_EQ(text.characters.find_first_of(u"يك"), std::u16string::npos) << table << "/" << key;
      EXPECT_EQ(Shape(text).MissingGlyphs(), 0) << table << "/" << key;
    }
  }
}

}  // namespace
}  // namespace engine
