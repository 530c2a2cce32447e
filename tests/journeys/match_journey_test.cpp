/*
 * Plays regular matches through the on-screen buttons and checks what they leave behind: the
 * reward after a failed report, the score of a match closed midway, and where the back button
 * leads. Each test first brings the game to the home menu, because a match is started from there,
 * and then has the player press buttons until a condition on the match holds. Steps go through
 * taps, while results are read straight from the match record, the profile and the preferences.
 */
#include "core/util/extention.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/match_end_ui.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {

// Looked up afresh on each call, so no test keeps a reference to a match across a quit and
// relaunch.
match::MatchClass& Record() { return match::MatchHandler::Instance->Match; }

struct RegularMatch : test::Journey {
  void Start() {
    drive::StartMatchFromHome(game);
    player.Join();
  }
  bool AtMatchEnd() { return game.Shows("MatchEndUI/RewardBtn"); }

  test::MatchPlayer player{game};
};

// A whole set played at the buttons; the first report fails, and what the retry credits is what was shown.
TEST_F(RegularMatch, TheRewardOnTheScreenIsWhatTheServerCreditsAfterARetriedReport) {
  game.LaunchAtHome();
  // The reference follows later changes to the profile, so the starting balances are copied out
  // before the match begins.
  const model::ProfileClass& profile = model::UserProfile();
  const int coin = profile.coin, cup = profile.league.GetCup(), point = profile.league.GetPoint(),
            balls = profile.basket.ball;
  Start();
  player.PlayUntil([&] { return AtMatchEnd(); }, "the match end", 3600);
  EXPECT_TRUE(Record().IsPlayedOut());
  // Taken before the reward is claimed and compared with differences below: with 500 coins at the
  // start and a forecast of 120, the profile must end at exactly 620.
  const screens::Prizes shown = screens::HUDControl::Instance->MatchEnd->Forecast();
  EXPECT_TRUE(shown.Any());

  // Set only now, so that it meets the report sent by the reward tap; the retry button tapped next
  // depends on that failure.
  game.backend().Inject({.path = "/api/match/end/", .status = 500, .delay = std::chrono::milliseconds(0)});
  game.Tap("MatchEndUI/RewardBtn");
  game.Tap("MatchEndUI/RetryBtn");
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(1);
  EXPECT_EQ(profile.coin - coin, shown.coin);
  EXPECT_EQ(profile.league.GetCup() - cup, shown.cup);
  EXPECT_EQ(profile.league.GetPoint() - point, shown.point);
  EXPECT_EQ(profile.basket.ball - balls, shown.ball);
}

// The game is closed mid-set: the next start-up offers the match again, which goes on from its score against
// the same opponent; closed again, it is given up as a loss and asked about no more.
TEST_F(RegularMatch, AMatchLeftMidSetIsResumedWithItsScoreOrGivenUp) {
  game.LaunchAtHome();
  Start();
  const std::string opponent = match::MatchHandler::Instance->TeamB.Team.name;
  // Three points in total, say 2 to 1, rule out 0 to 0, so a resumed match that began afresh could
  // not pass the score checks.
  player.PlayUntil([] { return Record().CurrentSet->TeamAPoints + Record().CurrentSet->TeamBPoints >= 3; },
                   "three points", 600);
  const int team_a = Record().CurrentSet->TeamAPoints, team_b = Record().CurrentSet->TeamBPoints;
  game.Quit();

  game.LaunchPastSplash();
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/Yes");
  game.Tap("PreMatchPopupUI/Start");
  player.Join();
  EXPECT_EQ(Record().CurrentSet->TeamAPoints, team_a);
  EXPECT_EQ(Record().CurrentSet->TeamBPoints, team_b);
  EXPECT_EQ(match::MatchHandler::Instance->TeamB.Team.name, opponent);
  player.PlayUntil(
      [&] { return Record().CurrentSet->TeamAPoints + Record().CurrentSet->TeamBPoints > team_a + team_b; },
      "one more point", 300);
  // Read before the game is closed, since giving the match up must raise this count by exactly
  // one.
  const int played = model::UserProfile().userMetaData.gamePlayedCount;
  game.Quit();

  game.LaunchPastSplash();
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/No");
  game.RunUntil([] { return !platform::Prefs().HasKey("MatchId"); }, "the match given up");
  EXPECT_EQ(model::UserProfile().userMetaData.gamePlayedCount, played + 1);

  game.Quit();
  game.LaunchPastSplash();
  game.Run(3);
  EXPECT_FALSE(game.Shows("MsgBox"));
}

// The back button says where it goes: after a league match to the league table, which it opens, else home.
TEST_F(RegularMatch, TheBackButtonNamesTheLeagueTableWhenItLeadsThere) {
  for (const bool league_open : {true, false}) {
    SCOPED_TRACE(league_open);
    // The open league has to come first, as nothing in the loop undoes this patch.
    if (!league_open) game.PatchConfig("leagueConfig", R"({"active": false})");
    game.LaunchAtHome();
    drive::WinASetFromHome(game);
    game.Tap("MatchEndUI/RewardBtn");
    game.Await("MatchEndUI/BackBtn");
    const std::string key = league_open ? "BackToLeague" : "BackToMenu";
    EXPECT_EQ(game.Find("MatchEndUI/BackBtn")->GetInChildren<ui::Text>()->GetText(),
              core::Extention::GetLocalizedStringOrText("UiTable", key));
    game.Tap("MatchEndUI/BackBtn");
    game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
    game.Run(2);
    EXPECT_EQ(game.Shows("LeagueMenu"), league_open);
    game.Quit();
  }
}

}  // namespace
