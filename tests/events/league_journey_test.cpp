#include <chrono>

#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_rows.h"
#include "events/league/league_table.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/tabs.h"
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

}  // namespace
}  // namespace screens
