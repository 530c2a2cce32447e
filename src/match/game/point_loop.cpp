// A point from its serve to its score.
#include "core/util/extention.h"
#include "engine/base/log.h"
#include "match/ball/ball.h"
#include "match/court/arena_point.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"

namespace match {
namespace {

/// Seconds that a point won by a critical shot is felt in the hand.
constexpr float kCriticalVibration = 0.1f;

bool IsOnLeft(const TeamHandler& side) { return side.Half().CourtName == CourtName::LeftSide; }

PlayerStaticsActions DecisiveCounter(PlayerAction action, bool scored) {
  using enum PlayerStaticsActions;
  if (action == PlayerAction::SRV) return scored ? ServePoints : ServeErrors;
  if (action == PlayerAction::SPK) return scored ? SpikePoints : SpikeErrors;
  // An action that is neither a serve nor a spike is counted as a block.
  return scored ? BlockPoints : BlockErrors;
}

}  // namespace

void GameHandler::StartNewPoint(bool scored_team_need_turn) {
  PlayerTeam->PowerCoefficient = MatchClass->DifficultyHandlerClass->getCurrentPowerPowerCoefficient();
  TeamA->ActivePlayer();
  TeamB->ActivePlayer();
  BallHitCount = 0;
  // When the scorer has to rotate, the serve is left to the call that follows the rotation. A
  // tutorial skips the rotation and serves at once.
  if (scored_team_need_turn && !InTutorialStage) {
    Side(LastScoredTeamName).TurnTeam();
  } else {
    Serve();
  }
  if (InTutorialStage) View.TutorialHandler->init();
  if (!IsSubstitutionShow && LastScoredTeamName == TeamNames::TeamA)
    View.GuideGameplay->ShowSubstitutionSuggestion();
}

void GameHandler::Serve() {
  TeamHandler& server = Side(LastScoredTeamName);
  server.ServiceTeam();
  server.OppTeam->ResiveTeam();
  // The receivers play the ball first, so they count as the attacking side from the serve on.
  AttakerTeam = server.OppTeam;
  GamePlayCameraHandler()->SyncTransform(CameraTargetPoint::TeamASrv);
  if (&server == TeamB) View.HUDControl->changePlayerTopHeadActivation(true);
  GameEventSystem& events = *GameEventSystem::instance;
  (IsOnLeft(server) ? events.OnLeftTeamServe : events.OnRightTeamServe).Raise();
  events.OnServeStart.Raise();
}

void GameHandler::CheckGamePlayFlow(float delay) {
  // In the PASS state the ball stays with AttakerTeam, so the side is known. In other states the
  // landing point decides.
  if (AttakerTeam->LastAttakEnum != TeamHandler::AttakEnum::PASS) return CheckGamePlayFlowByPositon(delay);
  if (AttakerTeam == TeamA) {
    TeamA->AttackFSM(delay);
    TeamB->DefenceFSM();
  } else {
    TeamA->DefenceFSM();
    TeamB->AttackFSM(delay);
  }
}

void GameHandler::CheckGamePlayFlowByPositon(float delay) {
  const float x = Ball->LastBallWay.fallpos.x;
  // With one touch so far, only the serve has been played. If the receivers are on the right and
  // the ball will fall at x = -3, this is true != false: the serve comes down on the server's own
  // half, and neither side is told to play.
  const bool serve_falls_short = BallHitCount == 1 && (x < 0) != IsOnLeft(*AttakerTeam);
  if (serve_falls_short) return engine::LogInfo("NO");
  // With TeamA on the right, x = 4 gives false == false and TeamA plays the ball; x = -4 gives
  // true == false and TeamB does.
  TeamHandler& side = (x <= 0) == IsOnLeft(*TeamA) ? *TeamA : *TeamB;
  side.AttackFSM(delay);
  side.OppTeam->DefenceFSM();
}

void GameHandler::SetValuable(PlayerHandler& player, PlayerAction action) {
  LastValuablePlayer = &player;
  LastValuableAction = action;
}

void GameHandler::ScoreState(BallState ball_state) {
  // Read before AwardPoint overwrites it: the comparison at the end tells ScoreSequence whether
  // the scorer has changed, and so has to rotate.
  const TeamNames previous_scorer = LastScoredTeamName;
  Ball->ChangeTrailStatues(false);
  AwardPoint(ball_state);
  if (InTutorialStage) return View.TutorialHandler->ScoreState(ball_state, LastScoredTeamName);

  View.HudPowerBar->DeActive();
  TeamA->ResetForNewPoint();
  TeamB->ResetForNewPoint();
  View.HudButtonManager->DisbleExtraBtn();
  if (Ball->LastBallWay.BallShootType == BallShootType::Critical) {
    GamePlayCameraHandler()->Shake();
    core::Extention::Vibrate(kCriticalVibration);
  }
  // Celebrate appends the rally's last letters, so it must run before ReportRally sends and
  // empties the strings.
  Celebrate();
  CountDecisiveAction();
  ReportRally();
  scoreSequence = StartTask(ScoreSequence(previous_scorer != LastScoredTeamName));
}

// PithA means the left half here, whichever team is on it. With TeamA on the right, PithA gives
// true == false, so the ball fell on TeamB's floor and TeamB loses the point. A ball that is out
// is lost by the side that touched it last. The point is an Error when the loser had the last
// touch, as with a spike sent out, and an Attack when the other side had it.
void GameHandler::AwardPoint(BallState ball_state) {
  const TeamHandler& last_touch = Side(Ball->lastTeamEffectBall);
  const TeamHandler& grounded = (ball_state == BallState::PithA) == IsOnLeft(*TeamA) ? *TeamA : *TeamB;
  const TeamHandler& loser = ball_state == BallState::Out ? last_touch : grounded;
  LastScoredTeamName = loser.OppTeam->MyName;
  MatchClass->AddPoint(LastScoredTeamName, &loser == &last_touch ? PointDetail::Error : PointDetail::Attack);
}

void GameHandler::Celebrate() {
  const TeamHandler& scorer = Side(LastScoredTeamName);
  for (PlayerHandler* player : scorer.PlayerCollection) {
    if (player != LastValuablePlayer) player->PlayFunny(false);
  }
  GameEventSystem& events = *GameEventSystem::instance;
  (IsOnLeft(scorer) ? events.OnLeftTeamWinPoint : events.OnRightTeamWinPoint).Raise();
  AddToPointString(&scorer == TeamA ? "-PA" : "-PB");
  AddToPointStringByAttDef(AttackerTeam == scorer.Letter() ? "AttP" : "DefP");
  (&scorer == PlayerTeam ? events.OnPointWin : events.OnPointLose).Raise();
}

void GameHandler::CountDecisiveAction() {
  if (!LastValuablePlayer) return;
  // The count goes to the player's own side even if the other one scored: a TeamA spike that gives
  // TeamB the point adds to SpikeErrors for the TeamA player.
  TeamHandler& side = *LastValuablePlayer->TeamHandler;
  side.PlayerStaticCtrl.SetStatics(*LastValuablePlayer->Player,
                                   DecisiveCounter(LastValuableAction, side.MyName == LastScoredTeamName));
}

void GameHandler::ContinueAfterPoint() {
  if (!MatchClass->IsSetEnd()) return StartNewPoint(LastScoredTeamNeedTurn);
  MatchClass->AddSet();
  StartNewSet();
}

}  // namespace match
