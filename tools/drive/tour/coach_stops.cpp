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

  tour.LaunchAtHome();
  tour.Tap("HomeMenu/MyTeam");
  tour.Tap("LineupMenu/AssistantCoach");
  tour.Snap("AssistantAnalysor", 1);
}

}  // namespace drive
