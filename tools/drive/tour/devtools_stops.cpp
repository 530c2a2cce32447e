#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The tester's tools, in a build with the test switch on; every other route runs an ordinary build.
void TourDevTools(Tour& tour) {
  tour.settings.Test = true;
  tour.LaunchAtHome();
  tour.Snap("HomeMenu_test", 0.5f);
  // The cards' buttons: "+ Card" on the players the user has, "Buy" on the others.
  tour.Tap("HomeMenu/MyTeam");
  tour.Await("LineupMenu/AddCardTest");
  tour.Snap("LineupMenu_test", 1);
  tour.Tap("LineupMenu/Back");
  StartMatchFromHome(tour);
  AwaitUserServe(tour);
  tour.Snap("HudTestActions", 0.2f);
  tour.Tap("TestTools/Tune");
  tour.Snap("TestGamePlayEditorPanel", 0.3f);
  tour.Tap("TestGamePlayEditorPanel/Block/BLK_Front_Out/Name");
  tour.Snap("TestGamePlayEditorPanel_weights", 0.3f);
  tour.Tap("TestGamePlayEditorPanel/Apply");
  tour.Tap("TestTools/Shots");
  tour.Snap("RuntimeGamePhysicEdit", 0.3f);
  tour.Tap("RuntimeGamePhysicEdit/Apply");
}

}  // namespace drive
