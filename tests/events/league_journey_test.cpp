#include <chrono>

#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_rows.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/tabs.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

struct Leagues : test::HomeJourney {
  LeagueMenu& menu() { return *menus().LeagueMenu; }
  LeagueResultPopupUI& result() { return *popups().LeagueResultPopup; }
  std::vector<LeagueMemberUI*> ShownRows() {
    std::vector<LeagueMemberUI*> rows;
    for (int i = 0; i < menu().Members->ChildCount(); ++i) {
      auto* row = menu().Members->Child(i).Get<LeagueMemberUI>();
      if (row && row->node().ActiveSelf()) rows.push_back(row);
    }
    return rows;
  }
  int Sent(std::string_view path) { return RequestsTo(path); }
  void ClosePacks() {
    PackPopupUI& pack = *menus().PackPopup;
    for (int i = 0; i < 40 && pack.IsOpen(); ++i) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.1f);
    }
  }
  /// The season flow that the menu starts when its group's season is over.
  void EndSeason() {
    game.SkipTime(std::chrono::hours(26));
    game.Tap("HomeMenu/League");
    game.Await("LeagueResultPopupUI");
  }
  void OpenLeague() {
    game.Tap("HomeMenu/League");
    game.Await("LeagueMenu");
    game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the league rows");
    game.Run(0.1f);
  }
};

TEST_F(Leagues, TheMenuListsTheGroupWithTheUsersRowAndItsLines) {
  OpenHome();
  OpenLeague();
  EXPECT_EQ(menu().League, profile().league.Get("d"));
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), menu().League->memberCollection.size());
  int own = 0;
  for (LeagueMemberUI* row : rows) {
    if (row->Member.user == profile().id) ++own;
    // Names that users typed stay as they are.
    if (row->Member.user != profile().id)
      EXPECT_EQ(row->TeamName->GetText(), engine::Literal(row->Member.teamName));
  }
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(menu().Promotion->ActiveInHierarchy());
  EXPECT_NE(menu().LeagueInfo->Timer->GetText(), "");

  menu().TabGroup->Select(1);
  menu().ChangeTab(1);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the weekly rows");
  EXPECT_EQ(menu().League, profile().league.Get("w"));
  menu().ChangeTab(2);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the cup rows");
  EXPECT_FALSE(menu().TimerHolder->ActiveSelf());
  EXPECT_TRUE(menu().LeagueInfo->Banner->ActiveSelf());
  menu().Close();
  EXPECT_FALSE(menu().node().ActiveSelf());
}

TEST_F(Leagues, ALateAnswerLandsInTheLeagueThatWasAskedFor) {
  OpenHome();
  OpenLeague();
  const model::LeaguePtr daily = profile().league.Get("d");
  const model::LeaguePtr weekly = profile().league.Get("w");
  const int weekly_id = weekly->id;
  // The daily answer is still on its way when the weekly tab is chosen.
  menu().ChangeTab(0);
  menu().ChangeTab(1);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf() && game.backend().Requests().size() > 0; },
                "both answers");
  game.Run(1);
  EXPECT_EQ(menu().League, weekly);
  EXPECT_EQ(weekly->id, weekly_id);
  EXPECT_EQ(weekly->type, "w");
  EXPECT_EQ(daily->type, "d");
}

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
  EndSeason();
  game.Tap("LeagueResultPopupUI/Button");
  game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "the season prize");
  ClosePacks();
  game.Await("LeaguePopupUI");
  popups().LeaguePopup->Close();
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

TEST_F(Leagues, AMissionStepIsClaimedOnceItsPointsAreReached) {
  OpenHome();
  OpenLeague();
  LeagueMissionPopupUI& ladder = *menu().Mission;
  ASSERT_GE(ladder.MissionPrizeCollection.size(), 3u);
  MissionPrizeUI& first = *ladder.MissionPrizeCollection[1];
  ASSERT_TRUE(first.Lock->ActiveSelf());
  EXPECT_FALSE(ladder.MissionPrizeCollection[2]->Lock->ActiveSelf());
  const int coins = profile().coin;
  game.Tap(*first.Prize);
  game.RunUntil([&] { return !first.Prize->ActiveSelf(); }, "the first step taken");
  EXPECT_TRUE(ladder.MissionPrizeCollection[2]->Lock->ActiveSelf());
  game.Run(2);
  EXPECT_GT(profile().coin, coins);
}

}  // namespace
}  // namespace screens
