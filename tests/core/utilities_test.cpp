/*
 * Checks the helpers that turn seconds, dates, user input, text keys and JSON into what is shown
 * or stored. Expected results are literal strings and dates, so a change of wording, rounding or
 * time zone in a helper fails here. The Persian date test and the text test keep a world standing
 * while they run; the others call the helpers directly.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/services/unix_time_ctrl.h"
#include "core/util/converters.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "tests/support/core_world.h"

namespace core {
namespace {

namespace json = engine::json;
using namespace Extention;
using namespace std::chrono;

int Utc(year_month_day date, seconds time = {}) {
  // A 32-bit int holds these seconds up to 19 January 2038; the latest date used below lies in
  // 2030.
  return static_cast<int>((sys_days(date) + time).time_since_epoch().count());
}

TEST(Countdown, ShowsAtMostTwoUnits) {
  const std::regex unit("<size=80%>(.) </size>");
  // Under a minute the letter s carries no size tag, so the pattern leaves it bare. 3601 is 1 h, 0
  // min and 1 s: the minutes are zero and the second is already the third unit, so the hour stands
  // alone.
  for (const auto& [value, text] : std::map<int, std::string>{{-5, "-5s"},
                                                              {59, "59s"},
                                                              {60, "1[m]"},
                                                              {61, "1[m]1[s]"},
                                                              {3600, "1[h]"},
                                                              {3601, "1[h]"},
                                                              {3661, "1[h]1[m]"},
                                                              {86460, "1[d]"},
                                                              {86461, "1[d]1[s]"},
                                                              {90061, "1[d]1[h]"}}) {
    EXPECT_EQ(std::regex_replace(ToTime(value), unit, "[$1]"), text);
  }
  EXPECT_EQ(ToTime(3725, "h:m:s"), "01:02:05");
  // Hours do not roll over into days: 360000 / 3600 gives 100, and the field grows to three
  // digits.
  EXPECT_EQ(ToTime(360000, "h:m:s"), "100:00:00");
  EXPECT_EQ(ToTime(3725, "m:s"), "");
}

TEST(Calendar, KnowsThePersianNewYearsAndTheLeapDayOf1403) {
  test::CoreWorld world;
  // The eve shows whether the year that ends was a leap year: 30 days in the last month if so, 29
  // if not. The leap years 1399, 1403 and 1408 are not evenly spaced, so a plain rule of every
  // fourth year would fail on the last row.
  for (const auto& [new_year, eve] :
       std::map<year_month_day, std::string>{{2021y / March / 21, "30 اسفند"},
                                             {2023y / March / 21, "29 اسفند"},
                                             {2024y / March / 20, "29 اسفند"},
                                             {2025y / March / 21, "30 اسفند"},
                                             {2026y / March / 21, "29 اسفند"},
                                             {2030y / March / 21, "30 اسفند"}}) {
    // Tehran is 210 minutes ahead of UTC, so its new year begins at 20:30 UTC the day before. One
    // second earlier must still be the old year.
    const int midnight_in_tehran = Utc(new_year, -210min);
    EXPECT_EQ(ConvertUnixToShamsi(midnight_in_tehran), "1 فروردین") << int(new_year.year());
    EXPECT_EQ(ConvertUnixToShamsi(midnight_in_tehran - 1), eve) << int(new_year.year());
  }
  // The first six months have 31 days each: 21 March plus 185 days is the last day of the sixth.
  EXPECT_EQ(ConvertUnixToShamsi(Utc(2025y / September / 22)), "31 شهریور");
  // The argument is local time, so 03:30:01.5 in Tehran is 1500 ms after the epoch.
  EXPECT_EQ(ToUnixTimeMilliSeconds(local_days(1970y / January / 1) + 210min + 1500ms), "1500");
}

TEST(Calendar, MovesToLaterMonths) {
  using Clock = UnixTimeCtrl;
  // A day the target month lacks is pulled back to that month's last day, and the time of day is
  // kept.
  EXPECT_EQ(Clock::GetUnixAfterMonths(Utc(2024y / January / 31, 12h), 1), Utc(2024y / February / 29, 12h));
  EXPECT_EQ(Clock::GetUnixAfterMonths(Utc(2024y / January / 31, 12h), 13), Utc(2025y / February / 28, 12h));
  // Here the wanted day is an argument and the result is midnight. A day the next month lacks
  // gives its first day, not its last.
  EXPECT_EQ(Clock::GetNextMonthSameDayUnix(Utc(2025y / January / 31, 5h), 31), Utc(2025y / February / 1));
  EXPECT_EQ(Clock::GetNextMonthSameDayUnix(Utc(2025y / July / 2), 31), Utc(2025y / August / 31));
  EXPECT_EQ(Clock::GetNextMonthSameDayUnix(Utc(2025y / December / 20), 15), Utc(2026y / January / 15));
  // 261 leaves 5 when cut to eight bits; the expected 1 August shows that the day is checked at
  // its full width.
  EXPECT_EQ(Clock::GetNextMonthSameDayUnix(Utc(2025y / July / 2), 261), Utc(2025y / August / 1));
}

TEST(Patterns, AcceptAndRefuse) {
  for (const char* name : {"ab1", "a-._~!9", "abcdefghijklmnop"}) EXPECT_TRUE(ValidateUsername(name)) << name;
  // In turn: a leading digit, a closing mark, too short, 17 characters where 16 pass, a trailing
  // line break, and letters outside the Latin alphabet.
  for (const char* name : {"1ab", "ab_", "ab", "abcdefghijklmnopq", "ab1\n", "سارا"})
    EXPECT_FALSE(ValidateUsername(name)) << name;
  for (const char* word : {"abcde", "رمز abcde", "abcdefghijklmnopqrstuvwxyzabcd"})
    EXPECT_TRUE(ValidatePassword(word)) << word;
  // Five accepted characters must stand in a row. "abc def" has six letters but no run longer than
  // three, while Persian words and a space around such a run do no harm.
  for (const char* word : {"abcd", "abc def", "رمزعبور"}) EXPECT_FALSE(ValidatePassword(word)) << word;
  for (const char* mail : {"a.b-c@d.e-f.info", "سارا@پست.ir"}) EXPECT_TRUE(ValidateEmail(mail)) << mail;
  // The last part may have four letters, as in "info", but not six. The lone byte is not valid
  // UTF-8 and must give false rather than throw.
  for (const char* mail : {"a@b.museum", "a@b", "a b@c.ir", "a+b@c.ir", "\xff"})
    EXPECT_FALSE(ValidateEmail(mail)) << mail;
}

TEST(Texts, FallBackToTheKeyAndLocaliseTheirArguments) {
  test::TestWorld world;
  auto& tables = const_cast<engine::StringTables&>(world.strings());
  tables.Add("Sample", "Need", "{0} {1} لازم است");
  tables.Add("Sample", "Coin", "سکه");
  auto& text = world.Spawn<ui::Text>();
  // Each argument is itself looked up in the table: "Coin" becomes its translation, and "5", which
  // has no entry, stays as it is.
  SetLocalizedStringOrText(&text, "Sample", "Need", {"5", "Coin"});
  SetLocalizedStringOrText(&text, "Sample", "");
  EXPECT_EQ(text.GetText(), "5 سکه لازم است");
  // A key without an entry is shown as it stands, so its placeholder is not filled in.
  SetLocalizedStringOrText(&text, "Sample", "plain {0}", {"5"});
  EXPECT_EQ(text.GetText(), "plain {0}");
  // The default is a key too, and is translated when the table has it.
  SetLocalizedStringOrDefault(&text, "Sample", "Missing", "Coin");
  EXPECT_EQ(text.GetText(), "سکه");
  SetLocalizedStringOrDefault(&text, "Sample", "", "Coin");
  EXPECT_EQ(text.GetText(), "Coin");
}

enum class Deed { Win, Point };
// The description supplies the names under which the enum's values are read and written as JSON
// keys.
BOOST_DESCRIBE_ENUM(Deed, Win, Point)

struct Reward {
  std::vector<std::string> pack;
  std::map<Deed, int> progress;

  using JsonConverters =
      json::Converters<json::Convert<&Reward::pack, StringOrListJsonConverter>,
                       json::Convert<&Reward::progress, SafeDictionaryConverter<Deed, int>>>;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (pack, progress))

TEST(Converters, ReadTolerantlyAndWritePlainly) {
  const auto rewrite = [](const char* text) { return json::Write(json::Read<Reward>(text)); };
  // Keys match whatever their case, unknown ones are dropped, and of two spellings of one key the
  // later wins: "Win" is 1, then "win" makes it 4. Writing uses the declared names.
  EXPECT_EQ(rewrite(R"({"pack":"A","progress":{"Win":1,"point":5,"Dance":9,"win":4}})"),
            R"({"pack":["A"],"progress":{"Win":4,"Point":5}})");
  EXPECT_EQ(rewrite(R"({"pack":["A","B"],"progress":null})"), R"({"pack":["A","B"],"progress":{}})");
  // A null list is an error, whereas a null dictionary above reads as empty.
  EXPECT_THAT([&] { rewrite(R"({"pack":null})"); }, testing::ThrowsMessage<json::Error>(testing::EndsWith(
                                                        "Unexpected token Null when parsing List<string>")));
  // Only unknown keys are forgiven; a value of the wrong kind still throws.
  EXPECT_THROW(rewrite(R"({"progress":{"Win":[]}})"), json::Error);
}

}  // namespace
}  // namespace core
