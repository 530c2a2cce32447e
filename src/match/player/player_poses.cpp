// What a player does between the touches: waiting, serving, blocking and celebrating.
#include <fmt/core.h>

#include <array>

#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/animated_ball.h"
#include "match/court/arena_point.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/player/player_rotation_handler.h"
#include "match/team/team_handler.h"

namespace match {

using engine::Vec3;

namespace {

constexpr float kIdleFade = 0.1f;
constexpr float kFrontZone = 3.5f;
constexpr float kFacingTheCamera = 180;
/// How far from the net a player celebrates at the least.
constexpr float kSceneClearance = 1.5f;
constexpr float kSceneEndDelay = 0.3f;
constexpr std::array kCelebrations{"Win_Point_2",  "Win_Point_11", "Win_Point_13",
                                   "Win_Point_14", "Win_Point_20", "Win_Point_15"};
constexpr std::array kDances{"Dance1", "Dance3"};

}  // namespace

// Both ends can be drawn, hence the + 1: "IDL_" with 0 and 1 gives IDL_0 or IDL_1.
std::string PlayerHandler::DrawPose(std::string_view prefix, int first, int last) const {
  return fmt::format("{}{}", prefix, world().random().Range(first, last + 1));
}

void PlayerHandler::IDL(bool is_fade) {
  acting = PlayerAction::IDL;
  const std::string state = DrawPose("IDL_", 0, 1);
  is_fade ? CrossFade(state, kIdleFade) : PlayAnim(state);
  ChangeHandCollider(0);
  PlayerMoveHandler->freeRotaion();
}

// Unlike `IDL`, this holds his facing to the net instead of letting him turn after the ball.
void PlayerHandler::TakeReadyPose(std::string_view caller, std::string_view state) {
  Trace(caller);
  acting = PlayerAction::IDL;
  PlayAnim(state);
  PlayerMoveHandler->StatcRotaion();
}

void PlayerHandler::IDL_RSV() {
  // Measured from the net at x = 0, so it works for both halves: x = -3 is in front, x = 4 is not.
  const bool in_front = std::abs(Position().x) < kFrontZone;
  TakeReadyPose("IDL_RSV", in_front ? DrawPose("IDL_RSV_Front_", 1, 2) : DrawPose("IDL_RSV_Back_", 1, 5));
}

void PlayerHandler::IDL_SRV_Front() { TakeReadyPose("IDL_SRV_Front", DrawPose("IDL_SRV_Front_", 1, 6)); }

void PlayerHandler::IDL_SRV_Back() {
  const bool crouches = world().random().Range(0, 4) == 0;
  TakeReadyPose("IDL_SRV_Back", crouches ? DrawPose("IDL_SRV_Back_", 1, 3) : DrawPose("IDL_Start_", 1, 6));
}

// The pose is drawn once and its name passed on, so that the ball is synced to the same animation
// as the player. It starts at 0 with speed 1, not with `DefultSpeed`.
void PlayerHandler::PSRV() {
  if (TeamHandler->PlayerTeam) gameHandler->SyncSelectedPlayer(&node());
  Trace("PSRV");
  acting = PlayerAction::IDL;
  const std::string state = DrawPose("PSRV", 0, 3);
  PlayAnim(state, 0, 1);
  ChangeHandCollider(0);
  PlayerMoveHandler->StatcRotaion();
  AnimatedBall::ins->Sync(node(), state);
}

void PlayerHandler::PlayServiceAnim(bool is_critical, int btn_index) {
  acting = PlayerAction::SRV;
  // A critical serve takes precedence over the button pressed.
  const std::string_view state = is_critical ? "SRV1" : btn_index == button::kRisky ? "SRV2" : "SRV0";
  PlayAnim(state);
  AnimatedBall::ins->Sync(node(), state);
}

void PlayerHandler::ServiceAnimEvent() {
  CancelInvoke();
  // The task belongs to the side, so stopping this player's own tasks, as a point scene does,
  // leaves it running.
  TeamHandler->StartTask(TeamHandler->SendBall_Servise(this));
}

void PlayerHandler::PlayBlkAnim() {
  // Must come before the lines below: stopping with `IDL` sets the action to idle and frees his
  // facing, which would undo the block.
  if (PlayerMoveHandler->IsMove) PlayerMoveHandler->StopMoveing(PlayerAction::IDL);
  acting = PlayerAction::BLK;
  PlayAnim("BLK");
  PlayerMoveHandler->StatcRotaion();
}

void PlayerHandler::PlayResiveDigAnim() {
  PlayerMoveHandler->StopMoveing(PlayerAction::RSV);
  PlayerMoveHandler->FreezRotationToTargetMove(ball().Ball_Fall_Pos->Position());
  PlayAnim("RSV_Dig");
}

void PlayerHandler::PlayResiveDiveAnim() {
  PlayerMoveHandler->StopMoveing(PlayerAction::RSV);
  // Takes over the heading the technique controller has at this moment, so it must have been
  // turned before the dive.
  PlayerMoveHandler->FreezRotationTechniqueController();
  PlayAnim("Dive");
}

void PlayerHandler::Freeze() { world().SetTimeScale(0); }

void PlayerHandler::EndAnimationEvent() {
  if (acting == PlayerAction::CutScene) {
    Invoke(kSceneEndDelay, [this] { EndAnimationEventCutScene(); });
    return;
  }
  // Going idle comes first. After the move it would replace the running animation, and it also
  // frees the facing that the block case below fixes again.
  IDL(true);
  // The exchange empties the waiting target as it is read, so it is run to only once.
  if (const std::optional<Vec3> next = std::exchange(NextPositon, std::nullopt))
    PlayerMoveHandler->Move(*next);
  CheckSpackHandAndBall = false;
  if (TeamHandler->LastAttakEnum == TeamHandler::AttakEnum::BLK) PlayerMoveHandler->StatcRotaion();
}

void PlayerHandler::EndAnimationEventCutScene() {
  if (gameHandler->LastValuablePlayer == this) PlaySad();
}

void PlayerHandler::LineupAnime(std::string_view name) {
  acting = PlayerAction::CutScene;
  PlayAnim(name);
  ChangeHandCollider(0);
  // Applied at once, because `Update` repeats a held heading only while the ball is in play.
  PlayerMoveHandler->SetFreezRotation(kFacingTheCamera, true);
}

void PlayerHandler::PlayFunny(bool is_key) {
  engine::Random& random = world().random();
  PlayPointScene("PlayFunny", is_key ? random.Pick(kDances) : random.Pick(kCelebrations));
}

void PlayerHandler::PlaySad() { PlayPointScene("PlaySad", DrawPose("Loss_point_", 1, 3)); }

// His own tasks and his run are stopped separately, since the run belongs to the move handler.
// Dropping the waiting target and marking the cut scene keep him from running off or going idle
// afterwards. The rotation handler is switched off so that it can't turn him away again.
void PlayerHandler::PlayPointScene(std::string_view caller, std::string_view state) {
  StopAllTasks();
  NextPositon.reset();
  PlayerMoveHandler->StopMoveing(PlayerAction::CutScene);
  PlayerMoveHandler->RotationHndler->Activation(false);
  CorrectPosition();
  PlayAnim(state);
  // He looks at the middle of his own half, at his own height so that he doesn't tilt: an
  // `EndLineX` of 9 gives x = 4.5.
  node().LookAt({Half().EndLineX / 2, Position().y, 0});
  Trace(caller);
}

void PlayerHandler::CorrectPosition() {
  const Vec3 position = Position();
  if (std::abs(position.x) >= kSceneClearance) return;
  // The sign comes from his half, not from where he stands: at x = -0.4 with a positive `EndLineX`
  // he is put at 1.5.
  PlayerMoveHandler->SetPostion({std::copysign(kSceneClearance, Half().EndLineX), position.y, position.z});
}

// Hides a player who stands nearer to the camera than the framed one. The strict comparison keeps
// the framed player himself visible, and without one nobody is hidden.
void PlayerHandler::CheckNeedDeactive() {
  const PlayerHandler* framed = gameHandler->LastValuablePlayer;
  if (!framed) return;
  const Vec3 camera = gameHandler->View.CutSceneCamera->CameraPosition();
  if (glm::distance(Position(), camera) < glm::distance(framed->Position(), camera)) SetActive(false);
}

}  // namespace match
