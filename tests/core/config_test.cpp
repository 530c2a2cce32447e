/*
 * Checks how remote settings are fetched, cached and read as typed values, and how mistakes in the
 * build settings are reported. The fixture's helpers script one answer, fetch, settle and return
 * the result, so each test reads as a sequence of fetches against the same cache.
 */
#include <gmock/gmock.h>

#include "tests/support/core_world.h"

namespace core {
namespace {

using Numbers = std::vector<int>;

struct Config : testing::Test {
  bool FetchInitial(int status, const std::string& body) {
    std::optional<bool> succeeded;
    http.On("/api/config/initial/", status, body);
    config.GetInitialConfig([&](const auto& answer) { succeeded = answer.Succeeded(); });
    world.Settle();
    // Throws if the callback never ran, so a lost answer fails the test instead of passing for a
    // failed fetch.
    return succeeded.value();
  }

  HttpResponse<Numbers> FetchKey(int status, const std::string& body) {
    std::optional<HttpResponse<Numbers>> result;
    http.On("/api/config/key/", status, body);
    config.GetKeyAsync<Numbers>("k", [&](const auto& answer) { result = answer; });
    world.Settle();
    return result.value();
  }

  test::CoreWorld world;
  test::FakeHttp& http = world.fakes.http;
  ConfigClass& config = world.client().RemoteConfig;
};

TEST_F(Config, CachesTheInnerMembersAndKeepsThemThroughAFailedRetry) {
  // Only the members inside the objects are cached, not the outer names "a" and "b" or the plain
  // number. "x" occurs twice and the later 3 wins over 1. Values are kept as JSON text, so "z"
  // keeps its quotes.
  EXPECT_TRUE(FetchInitial(200, R"({"a":{"x":1,"y":[2]},"n":5,"b":{"z":"t","x":3}})"));
  EXPECT_FALSE(FetchInitial(500, R"({"a":{"x":4}})"));
  for (const char* body : {"", "<html>", "null", R"({"a":{"x":4)"})
    EXPECT_FALSE(FetchInitial(200, body)) << body;
  EXPECT_EQ(config.GetKeyString("x"), "3");
  EXPECT_EQ(config.GetKeyString("z"), "\"t\"");
  EXPECT_EQ(config.GetKeyString("a"), "");
  EXPECT_EQ(config.GetKey<Numbers>("y"), Numbers{2});
}

TEST_F(Config, AMissingOrUnreadableValueGivesTheDefaults) {
  EXPECT_EQ(config.GetKey<UIDataClass>("UIData").nearLineRndPercent, 50);
  world.SetConfig("UIData", R"({"nearLineRndPercent":9,"BoosterOrder":[],"PackOrder":null})");
  EXPECT_EQ(config.GetKey<UIDataClass>("UIData").nearLineRndPercent, 9);
  // An empty list together with a null one still counts as having an ordering.
  EXPECT_TRUE(config.GetKey<UIDataClass>("UIData").HasOrdering());
  EXPECT_TRUE(world.fakes.analytics.errors.empty());

  // A null is accepted for a list but not for this number: the read reports one error and
  // timeScale has its default of 1.
  world.SetConfig("UIData", R"({"nearLineRndPercent":9,"timeScale":null})");
  EXPECT_EQ(config.GetKey<UIDataClass>("UIData").timeScale, 1);
  EXPECT_EQ(world.fakes.analytics.errors.size(), 1u);
}

TEST_F(Config, ATypedFetchCachesOnlyAGoodAnswerAndThenAnswersAtOnce) {
  EXPECT_EQ(FetchKey(503, "busy").Body, "busy");
  EXPECT_FALSE(FetchKey(200, "<html>").Succeeded());
  EXPECT_EQ(FetchKey(200, R"({"k":[1,2]})").Body, "[1,2]");
  // Each of the three fetches raised the overlay, which shows that neither failed answer had been
  // cached.
  EXPECT_EQ(world.shell.times_loading, 3);

  Numbers cached;
  // There is no settling here: the cached value must reach the callback before the call returns,
  // without a fourth request.
  config.GetKeyAsync<Numbers>(
      "k", [&](const auto& answer) { cached = answer.Succeeded() ? answer.SerializedBody : Numbers{}; });
  EXPECT_EQ(cached, (Numbers{1, 2}));
  EXPECT_EQ(http.requests.size(), 3u);
}

TEST_F(Config, AnAnswerWithoutTheKeyCachesNull) {
  EXPECT_FALSE(FetchKey(200, "{}").Succeeded());
  EXPECT_EQ(config.GetKeyString("k"), "null");
}

TEST_F(Config, ATextFetchWorksInTheBackground) {
  http.On("/api/config/key/", 200, R"({"k":{"a":1}})");
  // The first call returns empty text at once and starts the fetch; a later call finds the stored
  // value.
  EXPECT_EQ(config.GetKeyAsync("k"), "");
  world.Settle();
  EXPECT_EQ(config.GetKeyAsync("k"), R"({"a":1})");
  EXPECT_EQ(world.shell.times_loading, 0);
}

TEST(BuildSettingsFile, AMistakeIsNamed) {
  const std::string shipped = test::SharedAssets().ReadText("settings.json");
  struct Case {
    std::string from, to, message;
  };
  for (const Case& c : std::vector<Case>{
           {"\"RemoteServer1\"", "\"Moon\"", "Server: expected a known name"},
           {"\"DEBUG\"", "\"DEBUGG\"", "unknown key \"DEBUGG\""},
           {R"("RemoteServerAddress": "")", R"("RemoteServerAddress": "127")", "must begin with http://"},
           {"\"DoublePoint\"", "\"DoubleCoin\"", "DoublePoint is missing"},
           {"}", "", "not JSON"}}) {
    std::string text = shipped;
    // Each row spoils one spot of the shipped text. If that spot is not found, replace throws, so
    // a row cannot silently test unchanged settings.
    text.replace(text.find(c.from), c.from.size(), c.to);
    EXPECT_THAT([&] { BuildSettings::Parse(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace core
