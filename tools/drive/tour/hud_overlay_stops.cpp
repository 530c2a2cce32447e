#include "core/upward.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/hud/fade_ui.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/popups/msg_box.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// What the HUD brings up less often: the line-ups' caption with its skip button, the coach's substitution
// card, the fade between points and the low frame-rate question; first, a lesson's step panel.
void TourHudOverlays(Tour& tour) {
  tour.LaunchAtHome({.played = 1, .won = 1});
  StartLessonFromHome(tour);
  tour.Await("TutorialDialogBox");
  tour.Run(0.5f);
  tour.Tap("TutorialDialogBox");
  tour.Await("TutorialStepUI");
  tour.Snap("TutorialStepUI", 0.6f);
  // Once the caption has gone: the marks, and the skip button that the lesson offers after a few tries.
  screens::TutorialHandler::Instance->TutorialStep->ChangeSkipBtnActivation(true);
  tour.Snap("TutorialStepUI_marks", 4);

  tour.LaunchAtHome();
  StartMatchFromHome(tour);
  tour.Await("HudCanvas/Intro", 30);
  tour.Await("Skip");
  tour.Snap("Intro", 0.4f);

  AwaitUserServe(tour);
  screens::HUDControl& hud = *screens::HUDControl::Instance;
  match::GameHandler& game = *match::GameHandler::ins;
  // The coach offers a change once either side has five points.
  game.MatchClass->CurrentSet->TeamAPoints = 5;
  game.MatchClass->CurrentSet->TeamBPoints = 2;
  hud.Scoreboard->Refresh();
  hud.GuideGameplay->ShowSubstitutionSuggestion();
  tour.Await("SubstitutionSuggestionUI");
  tour.Snap("SubstitutionSuggestionUI", 0.8f);
  hud.GuideGameplay->HideSubstitutionSuggestion();
  tour.Run(1);

  hud.FadeUI->Fade([] {});
  tour.Snap("FadeUI", 0.15f);
  tour.Run(2);

  // The question as a slow device gets it; the tour's device draws too fast to be asked.
  hud.MsgBox->Show({.description = "LowFPS",
                    .type = core::MsgBoxType::Question,
                    .animation = core::AnimationMode::Simple});
  tour.Snap("LowFPS", 0.5f);
  tour.Tap("MsgBox/No");
}

}  // namespace drive
