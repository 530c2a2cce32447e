#include <chrono>

#include "tools/drive/tour/tour.h"

namespace drive {

void TourCareer(Tour& tour) {
  server::AccountState veteran = server::AccountState::Veteran();
  veteran.queued_prizes = 1;
  tour.SignIn(veteran);
  // Yesterday's board has winners only once a day has passed.
  tour.SkipTime(std::chrono::hours(26));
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
  tour.Tap("CareerMenu/Back");

  tour.Tap("HomeMenu/Leaderboard");
  tour.Await("LeaderBoardPopupUI/Member");
  tour.Snap("LeaderBoardPopupUI", 1);
  tour.Tap("LeaderBoardPopupUI/Yesterday");
  tour.Snap("LeaderBoardPopupUIWinners", 1);
}

}  // namespace drive
