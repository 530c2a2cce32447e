/*
 * Checks a match's prize forecast against a table of cases: each row alters one shared set of
 * rules, forecasts a win or a loss and compares coins, balls, cups and points together.
 */
#include <gtest/gtest.h>

#include "match_view/match_end/prize_forecast.h"

namespace screens {
namespace {

PrizeRules Rules() {
  PrizeRules rules;
  rules.victoryPrize = engine::json::Value::Parse(
      R"({"coin": [10, 20], "ballBasket": 5, "winTrophy": [8], "lossTrophy": [-3], "winPoint": [6], "lossPoint": [1]})");
  // With one Pro and two Str cards the bonus is 1*2 + 2*3 = 8 balls; a win adds the table's 5,
  // giving 13.
  rules.basket = model::BallBasketDataConfigResponse{.bonus = {.Pro = 2, .Str = 3}, .capacity = 100};
  // Levels count from 1: level 2 takes the second coin entry, 20, and level 3 finds none and gives
  // 0.
  rules.level = 2;
  rules.proCards = 1;
  rules.strCards = 2;
  rules.ranked = true;
  return rules;
}

TEST(PrizeForecast, FollowsTheTablesTheBasketAndTheBoosters) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the rows can't capture.
    void (*change)(PrizeRules&);
    bool win;
    Prizes expected;
  };
  const Case cases[] = {
      {"a ranked win", [](PrizeRules&) {}, true, {20, 13, 8, 6}},
      {"a loss, even before the league", [](PrizeRules& r) { r.ranked = false; }, false, {0, 8, -3, 1}},
      {"an unranked win", [](PrizeRules& r) { r.ranked = false; }, true, {20, 13, 0, 0}},
      {"the day limit", [](PrizeRules& r) { r.dayLimit = true; }, true, {20, 0, 8, 6}},
      {"rules that read as null", [](PrizeRules& r) { r.basket.reset(); }, true, {20, 10, 8, 6}},
      {"a level beyond the table", [](PrizeRules& r) { r.level = 3; }, true, {0, 13, 8, 6}},
      {"both boosters", [](PrizeRules& r) { r.winPrize2x = r.point2x = true; }, true, {40, 13, 8, 12}},
      {"the point booster", [](PrizeRules& r) { r.point2x = true; }, true, {20, 13, 8, 12}},
      {"no table", [](PrizeRules& r) { r.victoryPrize = {}; }, true, {0, 8, 0, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Built anew for each row, so one row's change can't leak into the next.
    PrizeRules rules = Rules();
    each.change(rules);
    const Prizes got = Forecast(rules, each.win);
    EXPECT_EQ(got, each.expected) << got.coin << ' ' << got.ball << ' ' << got.cup << ' ' << got.point;
  }
  // A lost cup alone doesn't count as a prize.
  EXPECT_FALSE((Prizes{0, 0, -1, 0}).Any());
}

}  // namespace
}  // namespace screens
