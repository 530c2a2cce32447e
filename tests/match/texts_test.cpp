/*
 * Looks up a fixed list of text keys in the shared string tables and fails for each one that is
 * absent, so a key newly shown in a match has to be added to the list by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/string_tables.h"
#include "tests/support/test_world.h"

namespace {

TEST(MatchTexts, EveryBoxHintAndBannerOfTheMatchHasItsText) {
  const std::pair<const char*, std::vector<const char*>> shown[] = {
      {"MessageBoxTable",
       {"MatchLoadFailed", "ConnectionFailed", "MatchKill", "BtnLossing", "Retry", "EndMatchFailed",
        "FakeMatch", "AtterkerNotReady", "FillPowerMore", "FillPowerLess", "Hit3TimeLimit", "YouJumpTooSoon",
        "HoldPassButton", "RecruitPlayersForBetterReceptions", "IHopeLuck", "NeedSubstitution"}},
      {"UiTable",
       {"GameStart", "VideoCheck", "BallInOut", "BallIn", "BallOut", "PointForYou", "PointForOpponent",
        "RiskyShoot", "YourTeam", "OpponentTeam"}},
  };
  const auto& strings = test::SharedAssets().Strings();
  for (const auto& [table, keys] : shown) {
    // EXPECT lets the loop go on, so one run names every absent key with its table.
    for (const char* key : keys) EXPECT_NE(strings.Find(table, key), nullptr) << table << "/" << key;
  }
}

}  // namespace
