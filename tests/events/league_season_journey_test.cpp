// A season's end: its results, promotion and relegation, its prize, and the join notice.
#include "tests/events/league_journey.h"

#include "shell/catalogue/ui_option.h"
#include "shell/home/home_menu.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

TEST_F(Leagues, ASeasonsEndPromotesAndItsPrizeIsOfferedAgainAfterAFailedClaimAndTakenOnce) {
  OpenHome();
  const int level = profile().league.Get("d")->level;
  EndSeason();
  EXPECT_EQ(result().state, LeagueResultPopupUI::kPromotion);
  EXPECT_EQ(result().TitleText->GetText(),
            *game.world().strings().Find("UiTable", "BronzeDailyLeagueResult"));
  EXPECT_GT(profile().league.Get("d")->level, level);
  EXPECT_TRUE(result().ChampionPanel->ActiveSelf());
  ASSERT_TRUE(result().leagueRecords);
  EXPECT_FALSE(result().leagueRecords->take);

  game.backend().Inject({.path = "/api/profile/prize/"});
  game.Tap("LeagueResultPopupUI/Button");
  EXPECT_EQ(game.AwaitMessage(), "PrizeFailed");
  game.Tap("MsgBox/Yes");
  game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "the season prize");
  const model::LeagueRecordsPtr record = result().leagueRecords;
  EXPECT_TRUE(record->take);
  ClosePacks();
  // The weekly table opens and counts up the stars the prize brought.
  game.Await("LeaguePopupUI");
  EXPECT_EQ(popups().LeaguePopup->League, profile().league.Get("w"));
  EXPECT_EQ(Sent("/api/profile/prize/"), 2);
}

// Every badge names the tier it stands for: home's league button the user's daily tier, the season's end the
// tier that the season was played in, before and after a promotion.
TEST_F(Leagues, TheBadgesOfHomeAndOfTheSeasonsEndAreThoseOfTheirTiers) {
  const auto badge = [](int level) {
    const auto& tiers = model::Meta().LeagueConfig.daily;
    const auto tier = std::ranges::find(tiers, level, &model::LeagueDataResponse::level);
    return tier == tiers.end() ? nullptr : Catalogue().GetLeagueLogo(tier->logo);
  };
  OpenHome();
  const int level = profile().league.Get("d")->level;
  ASSERT_TRUE(badge(level + 1)) << "the fixture's group must have a tier above it";
  EXPECT_EQ(home().LeagueLogo->Sprite(), badge(level));
  EndSeason();
  ASSERT_EQ(result().state, LeagueResultPopupUI::kPromotion);
  EXPECT_EQ(result().RankLogo->Sprite(), badge(level)) << "the rank was won in the old tier";
  game.Tap("LeagueResultPopupUI/Button");
  game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "the season prize");
  ClosePacks();
  game.Await("LeaguePopupUI");
  popups().LeaguePopup->Close();
  menus().LeagueMenu->Close();
  game.Await("HomeMenu");
  EXPECT_EQ(home().LeagueLogo->Sprite(), badge(level + 1));
}

TEST_F(Leagues, CancellingAFailedClaimGoesOnAndLeavesThePrizeToTake) {
  OpenHome();
  EndSeason();
  game.backend().Inject({.path = "/api/profile/prize/"});
  game.Tap("LeagueResultPopupUI/Button");
  EXPECT_EQ(game.AwaitMessage(), "PrizeFailed");
  game.Tap("MsgBox/No");
  game.Await("LeaguePopupUI");
  EXPECT_FALSE(profile().userMetaData.leagueRecordCollection.empty());
  EXPECT_FALSE(result().leagueRecords->take);
  EXPECT_EQ(Sent("/api/profile/prize/"), 1);
}

TEST_F(Leagues, ASecondSeasonWithoutPointsRelegates) {
  OpenHome();
  EndSeasonAndTakeItsPrize();
  // The table draws the group of the new season, not the one the season's end discarded.
  EXPECT_EQ(menu().League, profile().league.Get("d"));
  EXPECT_TRUE(menu().League->active);
  menu().Close();
  const int level = profile().league.Get("d")->level;
  ASSERT_GT(level, 1);
  EndSeason();
  EXPECT_EQ(result().state, LeagueResultPopupUI::kRelegation);
  EXPECT_LT(profile().league.Get("d")->level, level);
  EXPECT_TRUE(result().LossPartical->ActiveSelf());
}

TEST_F(Leagues, TwoEndedSeasonsShowBothResultsThenTheJoinNoticeThenTheWeeklyTable) {
  OpenHome();
  game.SkipTime(std::chrono::hours(7 * 24 + 2));
  game.Tap("HomeMenu/League");
  game.Await("LeagueResultPopupUI");
  const std::string daily = result().TitleText->GetText();
  for (int shown = 0; shown < 2; ++shown) {
    game.RunUntil([this] { return result().node().ActiveSelf(); }, "a result");
    game.Tap("LeagueResultPopupUI/Button");
    game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "a season prize");
    ClosePacks();
  }
  EXPECT_NE(result().TitleText->GetText(), daily);
  game.Tap("JoinLeaguePopupUI/Button");
  game.Await("LeaguePopupUI");
  EXPECT_EQ(popups().LeaguePopup->prizePoint, -1);
  EXPECT_EQ(Sent("/api/profile/prize/"), 2);
}

// A join notice and a finished season of another type come together: the notice shows, then the season
// whose prize still waits.
TEST_F(Leagues, AJoinNoticeIsFollowedByALaterSeasonThatHoldsAPrize) {
  OpenHome();
  game.SkipTime(std::chrono::hours(7 * 24 + 2));
  ReloadProfile();
  // The user is in no daily league as the flow starts, and the weekly season has ended with a prize.
  std::erase_if(profile().league.leagueCollection,
                [](const model::LeaguePtr& league) { return league->type == "d" || league->type == "ld"; });
  ASSERT_FALSE(profile().league.Get("w")->active);
  menus().LeagueResult({});
  game.Await("LeagueResultPopupUI");
  EXPECT_EQ(result().state, LeagueResultPopupUI::kJoin);
  game.Tap("LeagueResultPopupUI/Button");
  game.RunUntil(
      [this] { return result().node().ActiveSelf() && result().state != LeagueResultPopupUI::kJoin; },
      "the weekly season after the notice");
  ASSERT_TRUE(result().leagueRecords);
  EXPECT_EQ(result().LastLeague, profile().league.Get("lw"));
  EXPECT_FALSE(result().leagueRecords->take);
}

// A start whose join failed and was cancelled leaves nothing behind for the next one: each season once.
TEST_F(Leagues, AStartAfterACancelledJoinShowsTheSeasonOnce) {
  OpenHome();
  game.SkipTime(std::chrono::hours(26));
  ReloadProfile();
  game.backend().Inject({.path = "/api/league/join/"});
  int ended = 0;
  menus().LeagueResult([&ended] { ++ended; });
  EXPECT_EQ(game.AwaitMessage(), "JoinLeagueFailed");
  game.Tap("MsgBox/No");
  game.RunUntil([&ended] { return ended == 1; }, "the cancelled start");

  menus().LeagueResult([&ended] { ++ended; });
  game.Await("LeagueResultPopupUI");
  game.Tap("LeagueResultPopupUI/Button");
  game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "the season prize");
  ClosePacks();
  game.Await("LeaguePopupUI");
  EXPECT_FALSE(result().node().ActiveSelf());
  EXPECT_EQ(Sent("/api/profile/prize/"), 1);
}

// A finished group that lists nobody has no champion to name; the rest of the result still shows.
TEST_F(Leagues, AFinishedGroupWithoutMembersShowsNoChampion) {
  OpenHome();
  EndSeason();
  ASSERT_TRUE(result().ChampionPanel->ActiveSelf());
  // The same result drawn again, now that the finished group lists nobody.
  const model::LeaguePtr last = profile().league.Get("ld");
  ASSERT_TRUE(last);
  last->memberCollection.clear();
  result().Init({});
  EXPECT_NE(result().state, LeagueResultPopupUI::kJoin);
  EXPECT_TRUE(result().RankPanel->ActiveSelf());
  EXPECT_FALSE(result().ChampionPanel->ActiveSelf());
}

TEST_F(Leagues, AUserWithoutLeaguesJoinsAndSeesOneJoinScreen) {
  OpenHome({.played = 5, .won = 5});
  ASSERT_FALSE(profile().league.Get("d"));
  int ended = 0;
  menus().LeagueResult([&ended] { ++ended; });
  game.Await("LeagueResultPopupUI");
  EXPECT_EQ(result().state, LeagueResultPopupUI::kJoin);
  EXPECT_TRUE(result().JoinPanel->ActiveSelf());
  EXPECT_TRUE(profile().league.Get("d"));
  game.Tap("LeagueResultPopupUI/Button");
  game.Run(0.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(game.Shows("LeagueResultPopupUI"));
  EXPECT_FALSE(game.Shows("LeaguePopupUI"));
}

}  // namespace
}  // namespace screens
