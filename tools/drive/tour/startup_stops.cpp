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

  // The application's own version, the one that the settings show, below the oldest allowed.
  tour.PatchConfig("version", R"({"minVersion": 1.3, "lastVersion": 1.5})");
  tour.Launch();
  tour.Await("UpdatePopupUI");
  tour.Snap("UpdatePopupUI");
}

}  // namespace drive
