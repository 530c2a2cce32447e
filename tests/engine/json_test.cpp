/*
 * Pins down how described structs are read from JSON and written back: member order, absent and
 * null values, lenient conversions, refusals and error messages. Athlete gathers the awkward kinds
 * of member, while Cabinet has the hooks that let a read go on past faults and learn of its end.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include <map>

namespace engine::json {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Numbers are accepted as well as names, so 2 reads as Silver. An unknown name such as Tin reads
// as None in a member, but is refused as a map key.
enum class Metal { Gold, None, Silver };
BOOST_DESCRIBE_ENUM(Metal, Gold, None, Silver)

struct Medal {
  Metal metal = Metal::Gold;
  int year = 1;
};
BOOST_DESCRIBE_STRUCT(Medal, (), (metal, year))

struct Negated {
  // Stands in for the usual handling of one member: 5 in the text becomes -5 in debt and is
  // written as 5 again.
  static int ReadJson(Reader& reader, const Value& value) { return -ReadAs<int>(reader, value); }
  static void WriteJson(Writer& writer, int number) { WriteValue(writer, -number); }
};

struct Named {
  std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Athlete : Named {
  std::optional<std::string> club = "none";
  float height = 1.9f;
  std::vector<Medal> medals;
  std::shared_ptr<Medal> best;
  std::map<Metal, int> counts;
  // Takes the form of an object whose order is kept: keys 9 and 2 stay that way round, where a map
  // would sort them.
  std::vector<std::pair<int, bool>> seasons;
  int debt = 0;
  // Left out of the description below, so a value for it in the text is ignored and it stays 7.
  int unlisted = 7;

  using JsonConverters = Converters<Convert<&Athlete::debt, Negated>>;
};
BOOST_DESCRIBE_STRUCT(Athlete, (Named), (club, height, medals, best, counts, seasons, debt))

struct Cabinet {
  std::vector<Medal> medals;
  int shelves = 2;
  std::vector<std::string> faults;
  bool finished = false;

  void OnJsonError(std::string_view member) { faults.emplace_back(member); }
  void OnJsonRead() { finished = true; }
};
BOOST_DESCRIBE_STRUCT(Cabinet, (), (medals, shelves))

TEST(Json, RoundTripsInDeclaredAndDocumentOrder) {
  const std::string text = R"({"name":"سارا \"س\"","club":"","height":1.83,"medals":[{"metal":"Silver",)"
                           R"("year":2020}],"best":{"metal":"Gold","year":3},"counts":{"Silver":1},)"
                           R"("seasons":{"9":true,"2":false},"debt":5})";
  const auto athlete = Read<Athlete>(text);
  EXPECT_EQ(athlete.debt, -5);
  EXPECT_EQ(Write(athlete), text);
}

TEST(Json, LeavesOutWhatIsAbsent) {
  Athlete athlete;
  athlete.club.reset();
  EXPECT_EQ(Write(athlete),
            R"({"name":"nobody","height":1.9,"medals":[],"counts":{},"seasons":{},"debt":0})");
}

TEST(Json, NullKeepsOrClearsByMode) {
  const std::string text = R"({"name":null,"club":null,"medals":[null,{}]})";
  const auto kept = Read<Athlete>(text);
  EXPECT_EQ(kept.name, "nobody");
  EXPECT_EQ(kept.club, "none");
  EXPECT_EQ(kept.medals.size(), 1u);
  const auto cleared = Read<Athlete>(text, {.nulls = Nulls::Clear});
  EXPECT_EQ(cleared.name, "");
  EXPECT_EQ(cleared.club, std::nullopt);
  // Clearing empties a string or an optional, but a null for a plain number fails the read.
  EXPECT_FALSE(TryRead<Athlete>(R"({"height":null})", {.nulls = Nulls::Clear}));
}

TEST(Json, IsLenientWhereNothingIsLost) {
  const auto athlete = Read<Athlete>(
      R"({"NAME":17,"unlisted":1,"medals":[{"metal":2,"year":"1999"},{"metal":"Tin","year":4.0}]})");
  EXPECT_EQ(athlete.name, "17");
  EXPECT_EQ(athlete.unlisted, 7);
  EXPECT_EQ(Write(athlete.medals), R"([{"metal":"Silver","year":1999},{"metal":"None","year":4}])");
}

TEST(Json, RefusesTheWrongShape) {
  // Covers limits as well as shapes: 1e99 is too large for a float and 3000000000 for an int.
  // Brackets nested 100000 deep must be refused even under an unknown name.
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", R"({"name":"a")", R"({"name":{}})", R"({"medals":{}})", R"({"height":1e99})",
           R"({"height":1e999})", R"({"debt":1.5})", R"({"debt":3000000000})", R"({"counts":{"Tin":1}})",
           R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    EXPECT_FALSE(TryRead<Athlete>(text)) << text.substr(0, 40);
  }
}

TEST(Json, ErrorsNameThePlaceButNeverQuoteTheText) {
  EXPECT_THAT([] { Read<Athlete>(R"({"medals":[{},{"year":"secret"}]})"); },
              testing::ThrowsMessage<Error>("medals: 1: year: expected a number, found String"));
  EXPECT_THAT([] { Read<Athlete>(R"({"name":"secret)"); },
              testing::ThrowsMessage<Error>(Not(HasSubstr("secret"))));
}

TEST(Json, AnErrorHookSkipsOnlyTheFaultyValue) {
  // The bad year costs only itself, so its medal keeps year 1 and still takes Silver, while 5
  // yields no medal. Medal has no hook, so both faults reach Cabinet under its own member name.
  const auto cabinet = Read<Cabinet>(R"({"shelves":"many","medals":[{"year":[],"metal":"Silver"},5,{}]})");
  EXPECT_THAT(cabinet.faults, ElementsAre("shelves", "medals", "medals"));
  EXPECT_EQ(Write(cabinet),
            R"({"medals":[{"metal":"Silver","year":1},{"metal":"Gold","year":1}],"shelves":2})");
  EXPECT_TRUE(cabinet.finished);
  EXPECT_EQ(Read<Athlete>(R"({"height":"tall","name":"a"})", {.skip_faults = true}).name, "a");
}

}  // namespace
}  // namespace engine::json
