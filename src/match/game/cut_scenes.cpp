// What is shown between the points: the line-ups, the line-call replay and the decisive player's scene.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/sphere_body.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"

namespace match {

using engine::GameSeconds;
using engine::Task;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kLineupSeconds = 5;
constexpr float kBannerSeconds = 1.25f;
/// A lost ball that fell nearer the net than this wanted more power.
constexpr float kTooShort = 4;

// A ball that lands between these depths is replayed.
constexpr float kCloseCallFrom = 8.7f;
constexpr float kCloseCallTo = 9.5f;
/// A ball that was just out is shown at least this far, so that the gap to the line can be seen.
constexpr float kClearlyOut = 9.15f;
constexpr float kReplayRunUp = 5;
constexpr float kReplayLegSeconds = 1.5f;
constexpr float kReplaySeconds = 2.5f;

// The headings at which a player looks towards the cut-scene camera.
constexpr float kLeastHeading = 80;
constexpr float kMostHeading = 250;
constexpr float kPoseSettleSeconds = 0.1f;
constexpr float kUnknownClipSeconds = 2.5f;

// Depth is the distance from the net, so with the end line at 9 the replay covers landings between
// 8.7 and 9.5, both bounds excluded. A ball near a side line alone does not count.
bool IsCloseCall(const Ball& ball) {
  const float depth = std::abs(ball.LastBallFallPos.x);
  return ball.HasCourtMark && depth > kCloseCallFrom && depth < kCloseCallTo;
}

// Depths up to 9.05 are kept as they are. Beyond that the depth becomes at least 9.15 on the same
// half: x = -9.07 turns into -9.15, while 9.3 stays.
Vec3 ReplayMark(Vec3 contact) {
  if (std::abs(contact.x) <= kEndLineEdge) return contact;
  return {std::copysign(std::max(std::abs(contact.x), kClearlyOut), contact.x), 0, contact.z};
}

std::string_view PointBanner(bool user_scored, BallState state) {
  // The user's point is tested first, so BallOut appears only when the user's team did not score.
  return user_scored ? "PointForYou" : state == BallState::Out ? "BallOut" : "PointForOpponent";
}

// Needs the scene's animation to be playing already, as it measures the current clip. A
// celebration lasts two rounds of the clip within 3 to 5 seconds: a clip of 2 s gives 3.7, and one
// of 1.5 s gives 2.7, raised to 3.
float SceneSeconds(const PlayerHandler& player, bool celebrates) {
  constexpr float kCutEarly = 0.3f;
  const float length = player.anim->CurrentLength();
  const float clip = length > 0 ? length : kUnknownClipSeconds;
  return celebrates ? std::clamp(clip * 2 - kCutEarly, 3.0f, 5.0f) : clip - kCutEarly;
}

}  // namespace

// Leads from the end of a rally to the fade before the next step: banner, replay and player's
// scene, each only if it applies. With neither a decisive player nor a close call, it reaches the
// fade without waiting.
Task GameHandler::ScoreSequence(bool scored_team_need_turn) {
  LastScoredTeamNeedTurn = scored_team_need_turn;
  View.HUDControl->changePlayerTopHeadActivation(false);
  View.HudButtonManager->CahngeCanvasStatus(false);
  // Read before the pointer may be cleared below: a decisive player of either team brings the
  // banner, but only one of the user's team gets a scene.
  const bool decisive = LastValuablePlayer != nullptr;
  const bool close_call = IsCloseCall(*Ball);
  if (decisive) {
    if (LastValuablePlayer->TeamHandler != PlayerTeam) LastValuablePlayer = nullptr;
    GudieScore();
    const bool user_scored = LastScoredTeamName == PlayerTeamNames;
    View.TextMotiveUI->PlayBanner(close_call ? "VideoCheck" : PointBanner(user_scored, Ball->LastBallSate), 0,
                                  {});
  }
  if (decisive || close_call) co_await GameSeconds(kBannerSeconds);
  if (close_call) co_await ShowVideoCheck();

  // ShowVideoCheck deactivates both teams, so they have to be brought back before the scene or the
  // next point.
  TeamA->ActivePlayer();
  TeamB->ActivePlayer();
  Ball->HideFallSprite();
  if (LastValuablePlayer) {
    View.PlayerStaticsUI->Init(*LastValuablePlayer);
    co_await ShowCutSceenCoro();
    View.PlayerStaticsUI->Hide();
  }
  View.FadeUI->Fade(Guard([this] {
    ShowGamePlayCamera();
    View.HudButtonManager->CahngeCanvasStatus(true);
    ContinueAfterPoint();
  }));
}

// Hints at the power after a point that the user's team lost with a ball that left a court mark. A
// depth of 3 asks for more power and 9.2 for less, while 4 to 9 shows nothing.
void GameHandler::GudieScore() {
  using enum TeamHandler::AttakEnum;
  if (LastScoredTeamName == PlayerTeamNames || !Ball->HasCourtMark) return;
  if (PlayerTeam->LastAttakEnum == PASS || PlayerTeam->LastAttakEnum == BLK) return;
  if (Ball->LastBallWay.BallShootType == BallShootType::PowerFull) return;
  const float depth = std::abs(Ball->LastBallFallPos.x);
  if (depth < kTooShort) View.GuideGameplay->Show("FillPowerMore");
  if (depth > kHalfLength) View.GuideGameplay->Show("FillPowerLess");
}

Task GameHandler::ShowVideoCheck() {
  GamePlayCameraHandler()->SetCameraActive(false);
  Ball->HideFallPos();
  View.VideoCheckCamera->SetCameraActive(true);
  View.VideoCheckCamera->PlaceAt(Ball->LastBallFallPos);
  View.VideoCheckUI->Show(*TeamA->Team);
  TeamA->DeActivePlayer();
  TeamB->DeActivePlayer();

  const Vec3 mark = ReplayMark(Ball->LastBallFallPos);
  const Vec3 flown = mark - Ball->LastBallWay.StartPos;
  // If the shot began at the mark there is no direction to normalize, and the ball then simply
  // stays on the mark.
  const Vec3 run_up = glm::length(flown) > 1e-5f ? glm::normalize(flown) * kReplayRunUp : Vec3(0);
  const auto fly_to = [this](Vec3 point) {
    return engine::tween::Move(Ball->node(), point, kReplayLegSeconds).SetEase(engine::Ease::Linear);
  };
  // The tween alone must move the ball, so physics lets go of it first.
  Ball->MyRig->SetKinematic(true);
  Ball->node().SetPosition(mark - run_up);
  const engine::Tween replay = engine::tween::Sequence(*this);
  // The mark and the verdict appear at the touch, between the two legs.
  replay.Append(fly_to(mark)).AppendCallback([this, mark] {
    Ball->ShowFallSprite(mark);
    View.VideoCheckUI->ShowResult(Ball->LastBallSate != BallState::Out);
  });
  // Reversing y turns the fall into a bounce: a run-up of (4, -3, 0) goes on as (4, 3, 0).
  replay.Append(fly_to(mark + run_up * Vec3(1, -1, 1)));

  co_await UntilSkipped(&World::RealTime, kReplaySeconds);
  // The two legs take 3 s but the wait at most 2.5, so the tween is still running here and would
  // go on moving the ball into what follows.
  replay.Kill();
  View.VideoCheckUI->Hide();
}

// Expects LastValuablePlayer to be set, which ScoreSequence checks before the call.
Task GameHandler::ShowCutSceenCoro() {
  PlayerHandler& player = *LastValuablePlayer;
  View.HUDControl->SetSkipButtonActive(true);
  const bool celebrates = LastValuablePlayerStartAnimation();
  // The heading is limited after the animation has started: 30 becomes 80, and 270 becomes 250.
  player.node().SetEulerAngles(
      {0, std::clamp(player.node().EulerAngles().y, kLeastHeading, kMostHeading), 0});
  GamePlayCameraHandler()->SetCameraActive(false);
  View.CutSceneCamera->SetCameraActive(true);
  View.CutSceneCamera->Land(player.node());
  for (const TeamHandler* side : {TeamA, TeamB}) {
    for (PlayerHandler* bystander : side->PlayerCollection) bystander->CheckNeedDeactive();
  }
  // SceneSeconds measures the current clip, so the new pose gets a moment to take over first.
  co_await GameSeconds(kPoseSettleSeconds);
  if (celebrates) PlaySting();
  co_await UntilSkipped(&World::RealTime, SceneSeconds(player, celebrates));
}

// Returns whether the player's team won the point, which decides both the length of the scene and
// whether a sting is played.
bool GameHandler::LastValuablePlayerStartAnimation() {
  if (LastValuablePlayer->TeamHandler->MyName != LastScoredTeamName) {
    LastValuablePlayer->PlaySad();
    return false;
  }
  LastValuablePlayer->PlayFunny(true);
  if (Ball->LastBallWay.BallShootType == BallShootType::Critical) View.CutSceneCamera->PlayCriticalSound();
  return true;
}

// Any other action, such as the IDL with which a set begins, stays silent.
void GameHandler::PlaySting() {
  if (LastValuableAction == PlayerAction::BLK) View.CutSceneCamera->PlayMonster();
  if (LastValuableAction == PlayerAction::SPK) View.CutSceneCamera->PlayBomob();
  if (LastValuableAction == PlayerAction::SRV) View.CutSceneCamera->PlayAce();
}

Task GameHandler::ShowLineup(TeamHandler* team) {
  View.HUDControl->ShowIntro(team == PlayerTeam ? "YourTeam" : "OpponentTeam");
  GamePlayCameraHandler()->SetCameraActive(false);
  View.CutSceneCamera->SetCameraActive(true);
  View.CutSceneCamera->TeamStartLineup(*team);
  co_await UntilSkipped(&World::Time, kLineupSeconds);
  View.HUDControl->HideIntro();
  View.CutSceneCamera->StopLineup();
}

/// Offers the skip button for that long on one of the world's clocks.
Task GameHandler::UntilSkipped(double (World::*clock)() const, float seconds) {
  View.HUDControl->SetSkipButtonActive(true);
  // The end is computed on the same clock that the wait reads, as the two clocks need not agree.
  const double end = (world().*clock)() + seconds;
  co_await engine::Until([&] { return IsSkiped || (world().*clock)() >= end; });
  // Clearing the flag lets one press end one wait; otherwise the next wait would end at once.
  IsSkiped = false;
  View.HUDControl->SetSkipButtonActive(false);
}

}  // namespace match
