#include <chrono>

#include "core/services/unix_time_ctrl.h"
#include "engine/ui/graphics/text.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "tests/support/journey.h"

namespace {

using screens::ChallengePtr;
using screens::ChallengeType;
using screens::ChallengeUI;
using screens::LiveOpsHandler;
using State = ChallengeUI::ChallengeState;
using test::Journey;

constexpr char kCarnivalPrizePath[] = "/api/liveops/prize/";

int RequestsTo(drive::Driver& game, const std::string& path) {
  int count = 0;
  for (const auto& request : game.backend().Requests()) count += request.path == path ? 1 : 0;
  return count;
}

/// Starts the game again once the clock has moved on, past the splash and its prompts.
void RelaunchLater(drive::Driver& game, std::chrono::seconds later) {
  game.SkipTime(later);
  // Seasons that end on the way would show their results first; the league journeys see to those.
  game.PatchConfig("leagueConfig", R"({"active": false})");
  game.LaunchPastSplash();
  game.Await("HomeMenu");
}

/// The home button bound to the event of that leaderboard, once its state is known.
ChallengeUI* ButtonOf(drive::Driver& game, const std::string& key) {
  ChallengeUI* found = nullptr;
  game.RunUntil(
      [&] {
        for (ChallengeUI* button : LiveOpsHandler::Instance->ChallengeUICollection) {
          if (button->Challenge && button->Challenge->key == key && button->State != State::NotActive)
            found = button;
        }
        return found != nullptr;
      },
      "the button of " + key);
  return found;
}

screens::TakePrizePopupUI& Queue() { return *screens::UiHandler::Instance->TakePrizePopup; }

void CloseThePacks(drive::Driver& game) {
  game.Await("PackPopupUI");
  for (int opened = 0; opened < 4 && game.Shows("PackPopupUI"); ++opened) {
    if (game.Shows("PackPopupUI/Skip")) game.Tap("PackPopupUI/Skip");
    game.Tap("PackPopupUI/Tap");
    game.Run(1);
  }
  game.AwaitGone("PackPopupUI");
}

TEST_F(Journey, AChallengeGoesFromItsAnnouncementToItsResult) {
  game.SignIn();
  game.QuietHome();
  game.LaunchPastSplash();
  game.Await("HomeMenu");
  ChallengePtr coming;
  for (const ChallengePtr& event : LiveOpsHandler::Instance->GetNotStartedChallenges()) {
    if (!coming && event->type == ChallengeType::Challenge) coming = event;
  }
  ASSERT_TRUE(coming);
  const std::string key = coming->key;
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  screens::PopupHandler::Instance->ChallengeCalendarPopup->ShowPopup();
  bool listed = false;
  for (const auto* row : screens::PopupHandler::Instance->ChallengeCalendarPopup->Rows)
    listed |= row->node().ActiveSelf() && row->Challenge->key == key;
  EXPECT_TRUE(listed) << "the calendar announces it";
  game.Tap("ChallengeCalendarPopupUI/Close");

  // An hour before its start the home button counts down to it.
  RelaunchLater(game, std::chrono::seconds(coming->startUnix - now - 3600));
  EXPECT_EQ(ButtonOf(game, key)->State, State::NotStarted);

  // Once it runs, the user plays for it and the button opens its board.
  RelaunchLater(game, std::chrono::hours(2));
  game.backend().SetAccountState({.league_points = 100000});
  ChallengeUI* running = ButtonOf(game, key);
  ASSERT_EQ(running->State, State::InProgress);
  running->Click();
  game.Await("ChallengeMenu/ChallengeLeaderBoardBoxUI");
  game.Tap("ChallengeMenu/TopBar/Back");

  // After its end the result waits in the prize queue and is taken once.
  RelaunchLater(game, std::chrono::seconds(coming->endUnix - coming->startUnix));
  const auto ours = [&] {
    const screens::TakePrizePopupUI& queue = Queue();
    return !queue.prizeCollection.empty() &&
           queue.prizeCollection.front().type == model::PrizeType::Challenge &&
           queue.prizeCollection.front().data.challangeId == key;
  };
  // One queued prize a start: the boards that ended with it may come first.
  for (int start = 0; start < 4 && !ours(); ++start) {
    // A board's prize is offered in the pack box.
    game.RunUntil(
        [&] {
          return game.Shows("PackInfoPopupUI/NormalBoxV2/PriceButton") || game.Shows("TakePrizePopupUI/Take");
        },
        "the prize");
    game.Tap(game.Shows("TakePrizePopupUI/Take") ? "TakePrizePopupUI/Take"
                                                 : "PackInfoPopupUI/NormalBoxV2/PriceButton");
    CloseThePacks(game);
    game.LaunchPastSplash();
  }
  ASSERT_TRUE(ours());
  game.Await("TakePrizePopupUI/ChallengeResult");
  EXPECT_NE(Queue().ChallengeResultView->Title->GetText().find(coming->title), std::string::npos);
  const int prizes = static_cast<int>(Queue().prizeCollection.size());
  game.Tap("TakePrizePopupUI/Take");
  CloseThePacks(game);
  EXPECT_EQ(static_cast<int>(Queue().prizeCollection.size()), prizes - 1);
  game.LaunchPastSplash();
  EXPECT_FALSE(ours()) << "taken once";
}

TEST_F(Journey, ACarnivalPointPrizeIsClaimedOnce) {
  server::AccountState state = server::AccountState::Veteran();
  state.challenge_points = 200;
  game.LaunchAtHome(state);
  ChallengePtr carnival;
  for (const ChallengePtr& event : LiveOpsHandler::Instance->ChallengeData) {
    if (!carnival && event->type == ChallengeType::Carnival && event->IsActive()) carnival = event;
  }
  ASSERT_TRUE(carnival);
  screens::ChallengeMenu& menu = *screens::UiHandler::Instance->ChallengeMenu;
  menu.ShowPopup(carnival, nullptr);
  game.Await("ChallengeMenu/ChallengePointPrizeBoxUI");
  screens::CarnivalPrizeItemUI& first = *menu.ChallengePointPrizeBox->Items.at(0);
  ASSERT_TRUE(first.IsPrizeAvailable());
  const int coins = model::UserProfile().coin;
  game.Tap(*first.ClaimButton);
  first.TakePrize();  // as a second tap would, before the answer
  CloseThePacks(game);
  game.Run(1);
  const int earned = model::UserProfile().coin - coins;
  EXPECT_GT(earned, 0);
  EXPECT_FALSE(first.IsPrizeAvailable());
  EXPECT_EQ(RequestsTo(game, kCarnivalPrizePath), 1);

  game.LaunchPastSplash();
  game.Await("HomeMenu");
  EXPECT_EQ(model::UserProfile().coin, coins + earned) << "the prize is applied once";
  screens::ChallengeMenu& again = *screens::UiHandler::Instance->ChallengeMenu;
  again.ShowPopup(carnival, nullptr);
  EXPECT_FALSE(again.ChallengePointPrizeBox->Items.at(0)->IsPrizeAvailable()) << "it stays taken";
}

}  // namespace
