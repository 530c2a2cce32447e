// Every Persian text the game ships: the text tables, the Persian of the data files and of the stand-in's
// configuration, the lettering of the baked pictures and the texts written in the code. Each is written in
// Persian letters and digits, without stray Latin, and calls each thing by the one name of docs/glossary.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/json/value.h"

namespace model {
namespace {

namespace fs = std::filesystem;

struct Text {
  std::string where;
  std::string text;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The code point that starts at `at`, and its length.
char32_t CodePoint(std::string_view text, std::size_t at, std::size_t* length = nullptr) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  std::size_t size = byte(0) < 0x80 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
  size = std::min(size, text.size() - at);
  char32_t point = size == 1 ? byte(0) : byte(0) & (0x3F >> (size - 1));
  for (std::size_t i = 1; i < size; ++i) point = (point << 6) | (byte(i) & 0x3F);
  if (length) *length = size;
  return point;
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length)
    points.push_back(CodePoint(text, at, &length));
  return points;
}

/// A letter of the Arabic script, or the non-joiner that keeps such letters apart within one word.
bool InWord(char32_t point) {
  return (point >= 0x0621 && point <= 0x065F) || (point >= 0x066E && point <= 0x06D3) || point == 0x200C;
}

bool HasPersian(std::string_view text) {
  for (char32_t point : CodePoints(text)) {
    if (point >= 0x0621 && point <= 0x06FF) return true;
  }
  return false;
}

/// Every text of a JSON value; `all` takes those without Persian too.
void Collect(const engine::json::Value& value, const std::string& where, bool all, std::vector<Text>& texts) {
  if (value.IsString()) {
    const std::string text = value.AsString();
    if (all || HasPersian(text)) texts.push_back({where, text});
  } else if (value.IsArray()) {
    int index = 0;
    for (const engine::json::Value& item : value.Items())
      Collect(item, where + "/" + std::to_string(index++), all, texts);
  } else if (value.IsObject()) {
    for (const auto& [key, item] : value.Members()) Collect(item, where + "/" + key, all, texts);
  }
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::vector<std::string>& extensions) {
  EXPECT_TRUE(fs::is_directory(folder)) << folder;
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_regular_file()) continue;
    if (std::ranges::find(extensions, entry.path().extension().string()) != extensions.end()) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

/// The shipped text tables (every entry), and the Persian of the data and the stand-in's configuration.
std::vector<Text> TableTexts() {
  const fs::path install = engine::InstallFolder();
  std::vector<Text> texts;
  for (const fs::path& file : FilesUnder(install / "resources/texts", {".json"})) {
    // Sprite keys for the inline pictures of rich text, not texts.
    if (file.parent_path().filename() == "SpriteTable") continue;
    Collect(engine::json::Value::Parse(ReadFile(file)), file.lexically_relative(install).string(), true,
            texts);
  }
  for (const char* folder : {"resources/data", "server-config"}) {
    for (const fs::path& file : FilesUnder(install / folder, {".json"})) {
      Collect(engine::json::Value::Parse(ReadFile(file)), file.lexically_relative(install).string(), false,
              texts);
    }
  }
  return texts;
}

/// The tables, and whole files of the pictures' lettering and of the code.
std::vector<Text> EveryText() {
  std::vector<Text> texts = TableTexts();
  const fs::path source = fs::canonical(fs::path(engine::InstallFolder()) / "resources").parent_path();
  for (const auto& [folder, extensions] :
       {std::pair<fs::path, std::vector<std::string>>{source / "resources/art", {".svg"}},
        {source / "src", {".cpp", ".h"}}}) {
    for (const fs::path& file : FilesUnder(folder, extensions)) {
      std::string text = ReadFile(file);
      if (HasPersian(text)) texts.push_back({file.lexically_relative(source).string(), std::move(text)});
    }
  }
  return texts;
}

TEST(PersianTexts, UsePersianLettersAndDigits) {
  const std::vector<Text> texts = EveryText();
  ASSERT_GT(texts.size(), 800u);
  for (const Text& text : texts) {
    for (char32_t point : CodePoints(text.text)) {
      EXPECT_FALSE(point == 0x064A || point == 0x0643 || (point >= 0x0660 && point <= 0x0669) ||
                   point == 0x06C0)
          << text.where << ": U+" << std::hex << static_cast<unsigned>(point) << " in «" << text.text << "»";
    }
  }
}

TEST(PersianTexts, HaveNoLatinWordsOutsidePlaceholdersAndTags) {
  // Latin that a text may hold, and why.
  const std::pair<const char*, const char*> allowed[] = {
      {"VELMORA", "the gift code of the welcome story, which the player types as it is written"},
  };
  const std::regex markup(R"(\{\d+\}|<[^<>]*>)");
  const std::regex latin("[A-Za-z]+");
  for (const Text& text : TableTexts()) {
    std::string rest = std::regex_replace(text.text, markup, " ");
    for (const auto& [word, why] : allowed) {
      for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word))
        rest.replace(at, std::strlen(word), " ");
    }
    std::smatch found;
    EXPECT_FALSE(std::regex_search(rest, found, latin))
        << text.where << ": «" << found.str() << "» in «" << text.text << "»";
  }
}

/// A spelling or a name that the glossary replaces, found as a whole word or phrase.
struct Variant {
  const char* wrong;
  const char* right;
};

/// The start of the code point that ends just before `at`.
std::size_t PreviousStart(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return start;
}

/// Whether `phrase` stands in `text` with no letter of the same word on either side.
bool HasPhrase(std::string_view text, std::string_view phrase) {
  for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
    const std::size_t end = at + phrase.size();
    const bool joined_before = at > 0 && InWord(CodePoint(text, PreviousStart(text, at)));
    const bool joined_after = end < text.size() && InWord(CodePoint(text, end));
    if (!joined_before && !joined_after) return true;
  }
  return false;
}

TEST(PersianTexts, CallEachThingByOneName) {
  const Variant variants[] = {
      {"لباس خانگی", "لباس اول"},
      {"لباس مهمان", "لباس دوم"},
      {"ضربه بزن", "صفحه را لمس کن (for a tap)"},
      {"شما", "تو"},
      {"مربی میرل", "کمک‌مربی میرل"},
      {"کمک مربی", "کمک‌مربی"},
      {"داخل یا بیرون", "داخل یا اوت"},
      {"توپ بیرون", "توپ اوت"},
      {"دکمهٔ اصلی", "دکمهٔ ضربه"},
      {"پنجشنبه", "پنج‌شنبه"},
      {"پنج شنبه", "پنج‌شنبه"},
      {"سبد بی‌پایان", "سبد اضافه"},
      {"کارناوال", "جشنواره"},
      {"جادهٔ افتخار", "مسیر افتخار"},
      {"جشنوارهٔ تور", "جشنوارهٔ دفاع روی تور"},
      {"فروشگاه برنامه", "the store's own name"},
      {"پشت‌خط", "پشت‌خط‌زن"},
      {"سرویس موجی", "سرویس فلوت"},
      {"ضربهٔ دوبرابر", "ضربهٔ آخر"},
      {"لیگ طلایی", "لیگ طلا"},
      {"لیگ نقره‌ای", "لیگ نقره"},
      {"لیگ برنزی", "لیگ برنز"},
  };
  for (const Text& text : EveryText()) {
    for (const Variant& variant : variants) {
      EXPECT_FALSE(HasPhrase(text.text, variant.wrong))
          << text.where << ": «" << variant.wrong << "» where the glossary says «" << variant.right << "»";
    }
  }
}

TEST(PersianTexts, WriteTheNonJoinerAndTheEzafeOneWay) {
  // «می» and «نمی» join their verb with the non-joiner; the ezafe after a silent ه is «هٔ».
  const std::regex apart("(^| |«|\\()(نمی|می) ");
  const std::regex ezafe("ه\u200cی($| |،|\\.|!|؟|»)");
  for (const Text& text : TableTexts()) {
    EXPECT_FALSE(std::regex_search(text.text, apart)) << text.where << ": «" << text.text << "»";
    EXPECT_FALSE(std::regex_search(text.text, ezafe)) << text.where << ": «" << text.text << "»";
  }
}

TEST(PersianTexts, TheNewCardBadgeHasOneWord) {
  int badges = 0;
  for (const Text& text : TableTexts()) {
    if (!text.where.ends_with("/NewPlayerTag") && !text.where.ends_with("/NewCard")) continue;
    ++badges;
    EXPECT_EQ(text.text, "جدید") << text.where;
  }
  EXPECT_EQ(badges, 2);
}

}  // namespace
}  // namespace model
