#include "tools/drive/tour/tour.h"

namespace drive {

// The first screen of a newcomer, then of a player who has signed in before.
void TourStartup(Tour& tour) {
  tour.Launch();
  tour.Await("SplashMenu/LoginPanel/Guest");
  tour.Snap("SplashMenu");

  tour.SignIn();
  tour.Launch();
  tour.Await("SplashMenu/LoadingPanel");
  tour.Snap("SplashMenu_loading", 0.5f);
}

}  // namespace drive
