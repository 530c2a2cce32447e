// The start of a point, and the serve.
#include "engine/base/random.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/animated_ball.h"
#include "match/court/arena_point.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"

namespace match {

using engine::Task;
using engine::Vec3;

namespace {

constexpr float kComputerServeDelay = 2;
/// A serve without power flies out of the hall.
constexpr Vec3 kWildAim{-1000, -1000, -1000};
constexpr int kServeCharge = 2;

// A draw of 40 or less goes down the middle, 41 to 70 to one side, and anything higher to the
// other.
float DrawComputerLane(int percent) { return percent <= 40 ? 0 : percent <= 70 ? kLaneOffset : -kLaneOffset; }

}  // namespace

// Starts a point with this team serving. The server is the first in `PlayerCollection`, so the
// blockers are taken from the three places after him.
void TeamHandler::ServiceTeam() {
  ResetForNewPointPlayerCollection();
  ++ContinuousSRV;
  game_->ResetBar();
  TeamPlayersArrangeHandler->SendService();
  if (AutoPlay) StartTask(AutoSrv());
  BlockWithFrontRow();
  // Writes through all three blocker pointers, so it must come after `BlockWithFrontRow` has set
  // them.
  CentreBlockFirst();
  ServiceHudButton();
}

void TeamHandler::ResiveTeam() {
  ResetForNewPointPlayerCollection();
  // Receiving ends the run of points that this team has served in a row.
  ContinuousSRV = 0;
  TeamPlayersArrangeHandler->ResiveService();
}

void TeamHandler::ServiceHudButton() {
  Outlet<ControlsView>& controls = view().HudButtonManager;
  controls->DisbleExtraBtn();
  if (ComputerPlays()) {
    controls->ChangeJystickBtnStatus(false, nullptr);
    controls->ChangeDirBtnStatus(false);
  } else {
    // The user may not aim until his first tutorial serve is behind him.
    OfferAttackButtons(PlayerCollection[0],
                       !view().TutorialHandler->IsFirstTryOf(TutorialView::Step::servise));
    controls->setSrvRiskRage(RiskRage, 0);
  }
}

Task TeamHandler::AutoSrv() {
  co_await engine::GameSeconds(kComputerServeDelay);
  // The state can change during the wait. Going on only from `PSRV` keeps a serve that has already
  // been hit from being hit again.
  if (LastAttakEnum != AttakEnum::PSRV) co_return;
  // The computer's team spends a full risk meter at once; a user's team on auto play does not.
  if (!PlayerTeam && IsRiskFull()) BtnIndex = button::kRisky;
  Shoot();
}

void TeamHandler::Shoot() {
  PlayerHandler& server = *PlayerCollection[0];
  Count(server, PlayerStaticsActions::ServeActions);
  view().GuideGameplay->HideSubstitutionSuggestion();
  SubstitutionScoreHandler.SetIgnore(0);
  LastAttakEnum = AttakEnum::SRV;
  const bool is_risky = BtnIndex == button::kRisky;
  // The risky button takes precedence, so a full charge is not spent on a risky serve.
  const bool is_critical = !is_risky && server.isSkillFull();
  if (is_risky) {
    Count(server, PlayerStaticsActions::RiskyShoot);
    view().TextMotiveUI->PlayBanner("RiskyShoot", 0, {});
  }
  if (is_critical) Count(server, PlayerStaticsActions::CriticalShoot);
  server.PlayServiceAnim(is_critical, BtnIndex);
  game_->IsSubstitutionShow = false;
  game_->AddToPointString(Letter());
  // The receiving side counts as the attacker from here on, which `AfterReceive` reads to choose
  // between "Att-" and "Def-".
  game_->AttackerTeam = OppTeam->Letter();
  game_->AddToPointStringByAttDef("Def-");
}

Task TeamHandler::SendBall_Servise(PlayerHandler* server) {
  ++game_->BallHitCount;
  AnimatedBall::ins->Stop();
  co_await engine::EndOfFrame();
  view().HudPowerBar->DeActive();
  LaunchServe(*server);
  AfterServe(*server);
  // Must follow the launch, since it takes kind and speed from the ball's latest flight.
  PlayAttackSound(BallSoundType::SRVHit);
}

void TeamHandler::LaunchServe(PlayerHandler& server) {
  const bool is_jump_serve = BtnIndex == button::kSkill;
  Vec3 aim = game_->JoysticPressAmount > 0 ? game_->LastTargetPos : kWildAim;
  float lane = game_->ChosenLane();
  if (ComputerPlays()) {
    const float x = is_jump_serve ? DrawComputerDepth(0.8f, 0.89f) : DrawComputerDepth(0.75f, 0.85f);
    lane = DrawComputerLane(DrawPercent());
    aim = {x, 0, game_->InTutorialStage ? 0 : lane};
  }
  // Scatters the aim by up to a tenth: a z of 3 ends between 2.7 and 3.3, while 0 stays 0. The
  // risky serve uses `lane` itself and is not scattered.
  aim.z *= random().Range(0.9f, 1.1f);

  if (BtnIndex == button::kRisky) {
    // With `RiskTh` at 60, a draw of 59 lands just inside the end line, at 92 to 96 percent of the
    // half's length; a draw of 60 flies 10 to 25 percent too far.
    const float depth = DrawPercent() < RiskTh ? random().Range(0.92f, 0.96f) : random().Range(1.1f, 1.25f);
    ball().SendToPos({depth * OppTeam->Half().EndLineX, 0, lane}, Shot("SRV-Risky"), true,
                     BallShootType::PowerFull);
    // Only after the shot, as it puts the button back to normal and sets a new `RiskTh`.
    resetRisk();
  } else if (!is_jump_serve && server.isSkillFull()) {
    ball().SendToPos(aim, Shot("SRV-Critical"), true, BallShootType::Critical);
    Comment(server, CommentaryText::CriticalShoot);
    server.ResetSkill();
  } else {
    ball().SendToPos(aim, Shot(is_jump_serve ? "SRV-Jump" : "SRV"), true, BallShootType::Simple);
  }
}

void TeamHandler::AfterServe(PlayerHandler& server) {
  ball().ChangeTrailStatues(false);
  view().HudButtonManager->ChangeExtraBtnStatus(0, false);
  ball().LastBallSate = BallState::InGame;
  ball().HasCourtMark = false;
  game_->CheckGamePlayFlow();
  ball().lastTeamEffectBall = MyName;
  TeamPlayersArrangeHandler->AfterSendSRV();
  server.setMoveWithCheck(Half().GetDefencePos(0));
  game_->GamePlayCameraHandler()->StartMove(Half().CourtName == CourtName::RightSide
                                                ? CameraTargetPoint::TeamACourt
                                                : CameraTargetPoint::TeamBCourt);
  view().HudButtonManager->LastDirSelected = direction::kCenter;
  // Comes after the launch, which may have emptied the charge; added earlier, these points would
  // be lost with it.
  server.AddSkillAmount(kServeCharge);
  view().HudButtonManager->ChangeDirBtnStatus(false);
  game_->SetValuable(server, PlayerAction::SRV);
}

}  // namespace match
