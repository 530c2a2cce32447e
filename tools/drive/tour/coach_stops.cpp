#include "tools/drive/tour/tour.h"

namespace drive {

void TourCoach(Tour& tour) {
  // A new user after the splash: the coach greets him, then leaves only the Play button to tap.
  tour.SignIn({.played = 0, .won = 0});
  tour.LaunchPastSplash();
  tour.Await("AssistantCoach");
  tour.Snap("AssistantCoach", 1);
  tour.Tap("AssistantCoach/Ok");
  tour.Await("AssistantMask");
  tour.Snap("AssistantMask", 1);

  // After the third lesson with a full basket: the coach opens it and points at the first pack's button.
  tour.SignIn({.played = 3, .won = 3, .balls = 30, .baskets_opened = 0});
  tour.LaunchPastSplash();
  tour.Await("AssistantCoach");
  tour.Tap("AssistantCoach/Ok");
  tour.Await("AssistantMask");
  tour.Run(0.5f);
  tour.Tap("AssistantMask/Target");
  tour.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  tour.Snap("AssistantMask_pack", 1.5f);

  tour.LaunchAtHome();
  tour.Tap("HomeMenu/MyTeam");
  tour.Tap("LineupMenu/AssistantCoach");
  tour.Snap("AssistantAnalysor", 1);
}

}  // namespace drive
