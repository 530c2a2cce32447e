#include "engine/physics/sphere_body.h"
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/rules/match_class.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/hud/text_motive_ui.h"
#include "model/player/player_class.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The match as the user plays it, then each overlay that the rally's end brings up.
void TourHud(Tour& tour) {
  tour.LaunchAtHome();
  StartMatchFromHome(tour);
  AwaitUserServe(tour);
  tour.Snap("HUDControl_serve", 0.2f);
  tour.Press("HudCanvas/Action");
  tour.Run(0.6f);
  tour.Snap("HudPowerBar", 0);
  tour.Release();
  tour.Run(1.2f);
  tour.Snap("HUDControl", 0);

  screens::HUDControl& hud = *screens::HUDControl::Instance;
  match::GameHandler& game = *match::GameHandler::ins;
  match::PlayerHandler& star = *game.PlayerTeam->PlayerCollection[1];
  tour.Snap("ScoreboardUI", 0);
  // A point's end puts the players' names and the touch controls away before its banner comes; the next serve
  // brings them back.
  hud.changePlayerTopHeadActivation(false);
  hud.HudButtonManager->CahngeCanvasStatus(false);
  // The banner and the best-player board tell of a point that the user's side has won by a spike: the
  // scoreboard has counted it before either comes, as in play.
  game.LastScoredTeamName = game.PlayerTeam->MyName;
  game.MatchClass->AddPoint(game.PlayerTeam->MyName, match::PointDetail::Attack);
  hud.Scoreboard->Refresh();
  hud.TextMotiveUI->Init("PointForYou", {0, 0, 0, 0}, 0);
  tour.Snap("TextMotiveUI", 0.35f);
  // What a point's end brings up comes after the banner and the rally's last action sprites have gone, as in
  // play.
  // The ball stops where it is, so that the rally brings up no more.
  engine::SphereBody& ball = *game.Ball->MyRig;
  ball.SetKinematic(true);
  tour.Run(1.5f);
  // The board opens for a player who has done something in the match.
  game.PlayerTeam->PlayerStaticCtrl.SetStatics(*star.Player, match::PlayerStaticsActions::SpikePoints);
  hud.PlayerStatics->Init(star);
  tour.Snap("PlayerStaticsUI", 0.5f);
  hud.PlayerStatics->Hide();
  // A libero comes in as a point starts, and a quick point can end in a replay before the notice goes.
  hud.SubstitutionUI->init(*game.PlayerTeam->PlayerCollection[2]->Player, *star.Player);
  tour.Snap("SubstitutionUI", 0.3f);
  hud.VideoCheck->Show(*game.PlayerTeam->Team);
  tour.Snap("VideoCheckUI", 0.3f);
  hud.VideoCheck->ShowResult(true);
  tour.Snap("VideoCheckUI_result", 0.1f);
  hud.VideoCheck->Hide();
  // The coach's hint, as a rally brings it when the user's setter passes without power: on its own, with the
  // touch controls up and the point's notices gone.
  hud.SubstitutionUI->Hide();
  hud.HudButtonManager->CahngeCanvasStatus(true);
  hud.changePlayerTopHeadActivation(true);
  // The action button as the setter's turn shows it: the pass that the hint is about.
  screens::HudButtonManager& buttons = *hud.HudButtonManager;
  for (engine::Node* logo : buttons.ActionlBtnLogo) logo->SetActive(false);
  buttons.ActionlBtnIco->SetActive(false);
  buttons.ActionlBtnLogo[screens::HudButtonManager::kPass]->SetActive(true);
  hud.GuideGameplay->Show("HoldPassButton");
  tour.Snap("GuideGameplay", 1.2f);
  // A receive's verdict, once the hint has gone again.
  hud.GuideGameplay->Hide();
  tour.Run(0.6f);
  hud.ShowCommentary(star.CriticalShootObject->LabelPosition(), match::CommentaryText::GreatRecieve);
  tour.Snap("Commentary", 0.4f);
  ball.SetKinematic(false);
}

}  // namespace drive
