#include "tools/drive/monkey.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/cards/player_card_ui.h"
#include "tests/support/journey.h"

namespace {
using screens::MenuNameEnum;
using screens::UiHandler;

// Random play through the whole game, with and without a misbehaving backend: no crash, no sanitizer report,
// a way on each time the backend is well again, and no secret of the account in the debug log, the analytics
// or the preferences.
TEST(Monkey, ShortRunsFindNoCrashAndNoDeadEnd) {
  for (const bool faults : {false, true}) {
    SCOPED_TRACE(faults ? "with faults" : "without faults");
    const drive::MonkeyReport report = drive::RunMonkey({.seed = 7, .minutes = 4, .faults = faults});
    EXPECT_EQ(report.failure, "");
    EXPECT_GE(report.game_seconds, 239);
    EXPECT_GT(report.way_checks, 0);
    EXPECT_GT(report.log_lines, 0);
    if (faults) EXPECT_GT(report.fault_spells, 2);
    if (faults) EXPECT_GT(report.refresh_expiries, 0) << "a way on is looked for after a login has ended";
  }
}

struct MonkeyFinding : test::Journey {};

// Found by the monkey: a level-up from a card in the profile, before the lineup had ever been opened. The
// profile's cards no longer offer the full page; it is opened here as any other host of a card would.
TEST_F(MonkeyFinding, ALevelUpOutsideTheLineupBeforeItWasOpenedLeavesItAlone) {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 100000;
  game.LaunchAtHome(state);
  UiHandler::Instance->ShowMenu(MenuNameEnum::Profile);
  game.Await("ProfilePopupUI/PlayerCardUI").Get<screens::PlayerCardUI>()->OpenPlayerInfoMenu();
  game.Tap("ProfilePopupUI/Close");
  engine::Node& level_up = game.Await("PlayerInfoMenu/BtnLevelUp");
  const int coins = model::UserProfile().coin;
  game.Tap(level_up);
  game.RunUntil([&] { return model::UserProfile().coin < coins; }, "the level-up");
  game.Run(1);
  EXPECT_TRUE(game.Shows("PlayerInfoMenu"));
}

}  // namespace
