#include "core/services/scenes_manager.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The first lesson's coach and hand, then the match-end screen of a won set.
void TourMatchEnd(Tour& tour) {
  tour.LaunchAtHome({.played = 0, .won = 0});
  match::MatchHandler::Instance->FindMatch();
  tour.Await("TutorialDialogBox");
  tour.Snap("TutorialDialogBox");

  screens::HUDControl& hud = *screens::HUDControl::Instance;
  hud.TutorialDialogBox->SetActive(false);
  auto& hand =
      ui::Spawn<screens::TutorialHandUI>(*hud.node().FindDescendant("Coaching"), std::string("HintHand"));
  hand.ShowClickAndHold({420, -230, 0}, false);
  tour.Snap("TutorialHandUI", 0.6f);
  hand.Hide();

  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  hud.MatchEnd->Init([] {});
  tour.Snap("MatchEndUI");
}

}  // namespace drive
