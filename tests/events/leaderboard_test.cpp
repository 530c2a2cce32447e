/*
 * Drives the leaderboard popup through the game, from the home menu to its rows, against the local
 * server. A journey signs in, moves the clock or sets scores, opens the board and waits for rows
 * before reading them. The helpers read the live popup through the popup handler's instance, so
 * what they return reflects the board at that moment. The countdown test stands apart and needs no
 * running game.
 */
#include <chrono>

#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "server/local_server.h"
#include "shell/controller/popup_handler.h"
#include "shell/widgets/content_controller_ui.h"
#include "tests/support/journey.h"

namespace {

using screens::LeaderBoardPopupUI;
using test::Journey;

LeaderBoardPopupUI& Board() { return *screens::PopupHandler::Instance->LeaderBoardPopup; }

// The popup keeps rows it is not using and switches them off, so only active ones count as shown.
std::vector<const screens::LeaderBoardMemberUI*> ShownRows() {
  std::vector<const screens::LeaderBoardMemberUI*> rows;
  for (const auto* row : Board().Rows) {
    if (row->node().ActiveSelf()) rows.push_back(row);
  }
  return rows;
}

// The clock is moved and the league switched off before launch, so that the launched game meets
// both. Twenty-six hours are more than a full day, which leaves a finished day for yesterday's
// board to show.
void OpenADayLater(drive::Driver& game) {
  game.SignIn();
  game.QuietHome();
  game.SkipTime(std::chrono::hours(26));
  // The day also ends a league season, whose result would come first; the league journeys show it.
  game.PatchConfig("leagueConfig", R"({"active": false})");
  game.LaunchPastSplash();
  game.Tap("HomeMenu/Leaderboard");
  game.RunUntil([] { return !ShownRows().empty(); }, "today's board");
}

TEST(LeaderBoardCountdown, RunsToTheEndOfTheServerDay) {
  // The argument is the seconds since the day began: 86400 - 86399 leaves one second.
  EXPECT_EQ(LeaderBoardPopupUI::Countdown(86399), "00:00:01");
  EXPECT_EQ(LeaderBoardPopupUI::Countdown(3600), "23:00:00");
  EXPECT_EQ(LeaderBoardPopupUI::Countdown(0), "24:00:00");
  // From 86400 on the day is over and there is nothing to count down.
  EXPECT_EQ(LeaderBoardPopupUI::Countdown(86400), std::nullopt);
  EXPECT_EQ(LeaderBoardPopupUI::Countdown(90000), std::nullopt);
}

TEST_F(Journey, YesterdaysWinnersShowInRankOrderWithTheirMedals) {
  OpenADayLater(game);
  game.Tap("LeaderBoardPopupUI/Yesterday");
  // Waits for the answer and for the rows, since rows of today's board may still be shown just
  // after the tap.
  game.RunUntil(
      [] {
        return Board().LeaderBoard->name == model::kDayLeaderboard &&
               !Board().LeaderBoard->lastDayLeaderBoard.empty() && !ShownRows().empty();
      },
      "yesterday's winners");
  const auto rows = ShownRows();
  ASSERT_GE(rows.size(), 4U);
  EXPECT_EQ(rows.size(), Board().LeaderBoard->lastDayLeaderBoard.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& row = *rows[i];
    // Equal ranks may follow each other, so only a falling rank is wrong.
    if (i > 0) EXPECT_LE(rows[i - 1]->Member.rank, row.Member.rank);
    const bool podium = row.Member.rank <= 3;
    // The league tables' pictures: a medal for each of the first three, one plate under every other rank.
    EXPECT_EQ(row.Medal->Sprite(),
              game.world().assets().Sprite("ranks/" + std::to_string(podium ? row.Member.rank : 4)));
    EXPECT_EQ(row.Rank->node().ActiveSelf(), !podium);
    if (!podium) EXPECT_EQ(row.Rank->GetText(), std::to_string(row.Member.rank));
    // Rank 2 takes entry 1, while rank 4 and rank 9 both take entry 3, the one shared by all
    // outside the first three.
    EXPECT_EQ(row.Background->style.bevel_color,
              row.Backgrounds.at(podium ? row.Member.rank - 1 : 3)->bevel_color);
  }
  EXPECT_FALSE(Board().LastdayButton->ActiveSelf());
  EXPECT_TRUE(Board().TodayButton->ActiveSelf());
}

TEST_F(Journey, TeamNamesAreDrawnAsTypedAndTheUsersOwnRowStandsOut) {
  OpenADayLater(game);
  const std::string me = core::NewFolder::Instance->CurrentUser.userId;
  bool found_me = false;
  for (const auto* row : ShownRows()) {
    const bool mine = row->Member.userId == me;
    found_me = found_me || mine;
    // Names are typed by users, so they go through Literal, which keeps tags and digits in them as
    // written.
    const std::string team = engine::Literal(row->Member.teamName);
    EXPECT_EQ(row->TeamName->GetText(), mine ? "تیم تو: " + team : team);
    EXPECT_EQ(row->Highlight->ActiveSelf(), mine);
    EXPECT_EQ(row->UserBackground->ActiveSelf(), mine);
  }
  // Without this the test would pass on a board that lacks the user, and the highlighted case
  // would go unchecked.
  EXPECT_TRUE(found_me) << "a veteran is on today's board";
}

// The board opens at its top, and the user's row far down the list is pinned whole at the window's foot
// until the list is scrolled to the row itself.
TEST_F(Journey, TheUsersRowFarDownTheBoardIsPinnedAtTheWindowsFoot) {
  // A first look at today's board gives the rivals' scores; then the user's score is set to stand about
  // tenth from the foot of it.
  server::AccountState state = server::AccountState::Veteran();
  // With no points the user takes no high place on the first board, whose scores serve to choose
  // the real one.
  state.league_points = 0;
  const server::Credentials account = game.SignIn(state);
  game.QuietHome();
  game.LaunchPastSplash();
  game.Tap("HomeMenu/Leaderboard");
  game.RunUntil([] { return ShownRows().size() >= 50; }, "today's board of fifty");
  std::vector<int> scores;
  for (const auto* row : ShownRows()) scores.push_back(row->Member.score);
  std::ranges::sort(scores, std::greater());
  // Index 38 is the 39th highest score. One point less puts the user just below it, near rank 40
  // of fifty.
  game.backend().SetAccountState({.league_points = scores.at(38) - 1}, account.username);
  // The game is launched again so that the board is loaded with the new score.
  game.LaunchPastSplash();
  game.Tap("HomeMenu/Leaderboard");
  game.RunUntil([] { return ShownRows().size() >= 50; }, "today's board again");
  game.Run(0.5f);

  const std::string me = core::NewFolder::Instance->CurrentUser.userId;
  const auto rows = ShownRows();
  const auto own = std::ranges::find_if(rows, [&me](const auto* row) { return row->Member.userId == me; });
  ASSERT_NE(own, rows.end());
  // The rows below check a pinned copy, which needs the real row to be out of sight at first: well
  // below the top, yet not among the very last.
  ASSERT_GE((*own)->Member.rank, 35);
  ASSERT_LE((*own)->Member.rank, static_cast<int>(rows.size()) - 5)
      << "the row must not be at the list's foot";
  // The list's grandparent is the window it scrolls in.
  const engine::Bounds window = Board().Members->Parent()->Parent()->CanvasBounds();
  EXPECT_TRUE(window.Contains(rows.front()->node().CanvasBounds().Center())) << "the list opens at its top";
  ASSERT_TRUE(Board().User->node().ActiveInHierarchy()) << "no row of the user's in sight";
  const engine::Bounds pinned = Board().User->node().CanvasBounds();
  // Both corners must be inside, as a centre alone would let a half-hidden row pass.
  EXPECT_TRUE(window.Contains(pinned.min) && window.Contains(pinned.max)) << "the pinned row is cut";
  EXPECT_EQ(Board().User->Member.rank, (*own)->Member.rank);
  EXPECT_EQ(Board().User->TeamName->GetText(), (*own)->TeamName->GetText());

  // Scrolled to the row itself, the copy goes.
  const auto in_list = std::ranges::find(Board().Rows, *own);
  ASSERT_NE(in_list, Board().Rows.end());
  screens::ScrollToRow((*in_list)->node());
  // Gives the popup some frames to notice the scroll and put the copy away.
  game.Run(0.2f);
  EXPECT_FALSE(Board().User->node().ActiveSelf());
  // A board of past winners the user is not on pins nothing.
  game.Tap("LeaderBoardPopupUI/LastWeek");
  game.RunUntil([] { return Board().LeaderBoard->name == model::kWeekLeaderboard; }, "last week's winners");
  game.Run(0.5f);
  EXPECT_FALSE(Board().User->node().ActiveSelf());
}

TEST_F(Journey, FailedBoardShowsAnEmptyList) {
  OpenADayLater(game);
  // Must come before the tap, which sends the request that is to fail.
  game.backend().Inject({.path = "/api/leaderboard/get/", .status = 500});
  game.Tap("LeaderBoardPopupUI/Week");
  game.Await("LeaderBoardPopupUI/Empty");
  // The failure was asked for, so the errors it left are dropped.
  game.errors.clear();
  EXPECT_TRUE(ShownRows().empty());
  // The board still becomes the week's, though it has no rows; it does not fall back to the day's.
  EXPECT_EQ(Board().LeaderBoard->name, model::kWeekLeaderboard);
}

}  // namespace
