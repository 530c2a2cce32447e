#include <chrono>

#include "engine/ui/controls/scroll_view.h"
#include "events/career/career_menu.h"
#include "events/career/take_prize_popup_ui.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourCareer(Tour& tour) {
  server::AccountState veteran = server::AccountState::Veteran();
  veteran.queued_prizes = 1;
  tour.SignIn(veteran);
  // Yesterday's board has winners only once a day has passed.
  tour.SkipTime(std::chrono::hours(26));
  // The day also ends a league season, whose result would come before the prize; the league tour shows it.
  tour.PatchConfig("leagueConfig", R"({"active": false})");
  tour.LaunchPastSplash();
  tour.Await("TakePrizePopupUI/Take");
  tour.Snap("TakePrizePopupUI", 1.5f);
  tour.Tap("TakePrizePopupUI/Take");
  tour.Await("PackPopupUI");
  // One opening a pack, each skipped to its grid and closed.
  for (int opened = 0; opened < 4 && tour.Shows("PackPopupUI"); ++opened) {
    if (tour.Shows("PackPopupUI/Skip")) tour.Tap("PackPopupUI/Skip");
    tour.Tap("PackPopupUI/Tap");
    tour.Run(1);
  }
  tour.AwaitGone("PackPopupUI");

  tour.Await("HomeMenu");
  tour.Tap("HeaderUI/Cup");
  tour.Await("CareerMenu/CareerPrizeUI");
  tour.Snap("CareerMenu", 2.5f);
  const screens::CareerMenu& road = *screens::UiHandler::Instance->CareerMenu;
  for (int step = 1; step <= 3; ++step) {
    tour.Tap("CareerMenu/CareerPrizeUI[" + std::to_string(step - 1) + "]/Prize");
    tour.RunUntil([&road, step] { return road.Step == step; }, "the step to be taken");
    if (step == 1) tour.Snap("CareerMenuTaken", 2.5f);
    // Packs open over the road; close each.
    for (int opened = 0; opened < 4 && tour.Shows("PackPopupUI"); ++opened) {
      if (tour.Shows("PackPopupUI/Skip")) tour.Tap("PackPopupUI/Skip");
      tour.Tap("PackPopupUI/Tap");
      tour.Run(1);
    }
  }
  tour.Tap("CareerMenu/Back");
  tour.Tap("HeaderUI/Cup");
  tour.Snap("CareerMenuScrolled", 2.5f);
  // Further on, the steps out of reach.
  road.Road->SetOffset(6 * screens::CareerMenu::kStepPitch);
  tour.Snap("CareerMenuLocked", 0.5f);
  tour.Tap("CareerMenu/Back");

  // A prize of another kind is offered in the pack box, and put off.
  screens::TakePrizePopupUI& queue = *screens::UiHandler::Instance->TakePrizePopup;
  model::PrizeResponse top{.id = 1, .type = model::PrizeType::Top};
  top.earn.pack = {"RarePack"};
  top.earn.coin = 500;
  queue.SetPrizes({top});
  queue.ShowPopup({});
  tour.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  tour.Snap("TakePrizePopupUI-Pack", 1.5f);
  tour.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  tour.AwaitGone("TakePrizePopupUI");

  tour.Tap("HomeMenu/Leaderboard");
  tour.Await("LeaderBoardPopupUI/Member");
  tour.Snap("LeaderBoardPopupUI", 1);
  tour.Tap("LeaderBoardPopupUI/Yesterday");
  tour.Snap("LeaderBoardPopupUIWinners", 1);
}

}  // namespace drive
