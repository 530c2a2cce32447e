#include "core/services/scenes_manager.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The first lesson's coach; then the match-end screen of a won set, as the match opens it at the end, and the
// overlay that covers it while a rewarded ad plays.
void TourMatchEnd(Tour& tour) {
  tour.LaunchAtHome({.played = 0, .won = 0});
  StartLessonFromHome(tour);
  tour.Await("TutorialDialogBox");
  tour.Snap("TutorialDialogBox");
  // Tapped on to the sentence that pictures the action button, on the button itself.
  const screens::TutorialDialogBox& box = *screens::HUDControl::Instance->TutorialDialogBox;
  tour.RunUntil(
      [&] {
        if (box.IsOpen() && box.Description() == "ServiceStep1") return true;
        if (box.IsOpen() && tour.world().RealTime() - box.ShowTime > 0.4) tour.Tap("TutorialDialogBox");
        return false;
      },
      "the coach's picture of the action button", 60);
  tour.Snap("TutorialDialogBox_action", 0.4f);

  tour.LaunchAtHome();
  WinASetFromHome(tour);
  tour.Snap("MatchEndUI");
  tour.Tap("MatchEndUI/Board/DoubleCoinBtn");
  tour.Snap("ResumeButton");
}

// Each lesson's first hint hand, on the button that it wants pressed: the coach's boxes are tapped away until
// a hand comes, and the action button is held for a middling power whenever it shows.
void TourLessons(Tour& tour) {
  constexpr float kHold = 0.8f;
  for (int won = 0; won < 4; ++won) {
    tour.LaunchAtHome({.played = won, .won = won});
    StartLessonFromHome(tour);
    tour.RunUntil(
        [&tour] {
          if (engine::Node* box = tour.Find("TutorialDialogBox")) {
            if (tour.world().RealTime() - screens::HUDControl::Instance->TutorialDialogBox->ShowTime > 0.4)
              tour.Tap(*box);
          } else if (engine::Node* action = tour.Find("HudCanvas/Action");
                     action && !tour.Shows("HudCanvas/RightHand") && !tour.Shows("HudCanvas/LeftHand")) {
            tour.PressAt(action->CanvasBounds().Center());
            tour.Run(kHold);
            tour.Release();
          }
          return tour.Shows("HudCanvas/RightHand") || tour.Shows("HudCanvas/LeftHand");
        },
        "a hint hand", 120);
    tour.Snap("TutorialHandUI" + std::to_string(won + 1), 0.4f);
  }
}

}  // namespace drive
