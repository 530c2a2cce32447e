/*
 * Walks the timed events from the home menu and takes a picture at each stop: the home in two icon
 * layouts, the challenge menu with its calendar, the carnival and a challenge's result. Each
 * change of layout is patched into the config and followed by a new launch. The menus are then
 * opened through their handlers with events that run now, while the result is shown from a prize
 * filled in here, so no challenge has to be finished first.
 */
#include "core/config/live_options.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

// The first event of the type that is active, begun and not ended, or null when there is none. An
// event that starts at this very second does not count yet, as its start must lie before the
// server's clock.
screens::ChallengePtr Running(screens::ChallengeType type) {
  for (const screens::ChallengePtr& event : screens::LiveOpsHandler::Instance->ChallengeData) {
    if (event->type == type && event->IsActive() && !event->IsEnded() &&
        event->startUnix < screens::ChallengeServerNow())
      return event;
  }
  return nullptr;
}

}  // namespace

void TourLiveOps(Tour& tour) {
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  tour.Snap("HomeMenu_Challenges", 2);
  // The second layout, chosen before the calendar binds its buttons.
  tour.PatchConfig("UIData", R"({"homeMenuIconsOrder": 2})");
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  tour.Snap("HomeMenu_Challenges_Menus2", 2);
  tour.PatchConfig("UIData", R"({"homeMenuIconsOrder": 0})");
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  screens::UiHandler& menus = *screens::UiHandler::Instance;

  for (screens::ChallengeUI* button : screens::LiveOpsHandler::Instance->ChallengeUICollection) {
    if (button->Challenge && button->Challenge->type == screens::ChallengeType::Challenge &&
        button->State == screens::ChallengeUI::ChallengeState::InProgress) {
      menus.ChallengeMenu->ShowPopup(button->Challenge, button->LeaderBoard.get());
    }
  }
  // Still closed when no home button held a challenge in progress: the event is then looked up in
  // the handler's data and shown with a board that has only a name.
  if (!menus.ChallengeMenu->node().ActiveSelf()) {
    // Static because the menu is handed its address, which must stay good after this block ends.
    static model::LeaderBoardClass board("");
    const screens::ChallengePtr challenge = Running(screens::ChallengeType::Challenge);
    if (challenge) board.name = challenge->key;
    menus.ChallengeMenu->ShowPopup(challenge, &board);
  }
  tour.Snap("ChallengeMenu", 2);
  tour.Tap("ChallengeMenu/TopBar/Calendar");
  tour.Await("ChallengeCalendarPopupUI/List");
  tour.Snap("ChallengeCalendarPopupUI", 1);
  tour.Tap("ChallengeCalendarPopupUI/Close");
  tour.Tap("ChallengeMenu/TopBar/Back");

  menus.ChallengeMenu->ShowPopup(Running(screens::ChallengeType::Carnival), nullptr);
  tour.Snap("CarnivalMenu", 2);
  tour.Tap("ChallengeMenu/TopBar/Back");

  model::PrizeResponse prize{.id = 900, .type = model::PrizeType::Challenge};
  prize.earn.pack = {"EpicPack", "RarePack"};
  prize.earn.gem = 40;
  prize.data = {.title = "AlborzCup",
                .challangeId = "AlborzCup",
                .rank = 2,
                .score = 1840,
                .champion = "u9",
                .championTeam = "شاهین‌های تهران",
                .championScore = 2310};
  menus.TakePrizePopup->SetPrizes({prize});
  menus.TakePrizePopup->ShowPopup({});
  tour.Snap("ChallengeResultUI", 2);
}

}  // namespace drive
