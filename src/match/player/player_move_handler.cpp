/*
 * Runs a player over the court, one step per frame, and decides which way he faces. `Move`
 * replaces the current run; `Run` takes its animation and speed from `SetOff`, steps until the
 * stop distance is reached and hands over to `Arrive`. His facing has two modes: a held heading,
 * which `Update` keeps writing, or free turning, left to the rotation handler. `init` has to come
 * first, because the other methods rely on the components it looks up or adds.
 */
#include "match/player/player_move_handler.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/arena_point.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_rotation_handler.h"
#include "match/player/technique_controller.h"
#include "match/team/team_handler.h"

namespace match {

using engine::Task;
using engine::Vec3;
using enum Direction8Digit;

namespace {

constexpr float kInPlaceDistance = 1;
/// Moves shorter than these are made with side steps, at half speed, and without turning to run.
constexpr float kStepDistance = 1;
constexpr float kSlowDistance = 2;
constexpr float kRunDistance = 3;
constexpr float kBackwardsPace = 0.75f;
// Both ends of a move must lie this close to x = 0 for it to count as a move along the net.
constexpr float kNetZone = 1;
constexpr float kNetSpeed = 5;
/// Metres a second for a "Curve" of 1 and a speed factor of 1.
constexpr float kCurveScale = 10;

bool IsAhead(Direction8Digit way) { return way == front || way == frontRight || way == frontLeft; }
bool IsBehind(Direction8Digit way) { return way == back || way == backRight || way == backLeft; }

// Straight ahead and straight back count as left here; a distance of exactly 3 already takes the
// run.
std::string_view NetAnimation(Direction8Digit way, float distance) {
  const bool to_the_right = way == right || way == frontRight || way == backRight;
  if (distance < kRunDistance) return to_the_right ? "BLK_Move_R" : "BLK_Move_L";
  return to_the_right ? "Blk_Run_R" : "Blk_Run_L";
}

// Up to one metre there are only side steps, so straight ahead becomes "Right" and straight back
// "Left".
std::string_view CourtAnimation(Direction8Digit way, float distance) {
  if (distance <= kStepDistance)
    return way == front || way == frontRight || way == backRight ? "Right" : "Left";
  if (IsAhead(way)) return "Front";
  if (IsBehind(way)) return "Back";
  return way == right ? "Right" : "Left";
}

}  // namespace

// A repeated call only renews the speeds; the early return keeps the two helper components from
// being added twice. `gameHandler` and its ball must be set by then.
void PlayerMoveHandler::init(float base_speed) {
  BaseSpeed = initBaseSpeed = base_speed;
  if (PlayerHandler) return;
  PlayerHandler = node().Get<match::PlayerHandler>();
  test_dot_ = &node().Add<testDot>();
  RotationHndler =
      &node().Add<PlayerRotationHandler>(*PlayerHandler, PlayerHandler->gameHandler->Ball->node());
}

// An interrupted move loses its callback without a call, since the new one overwrites it. When the
// ball is out of play no run starts and `on_arrival` is not kept.
void PlayerMoveHandler::Move(Vec3 target, engine::Action on_arrival, float end_move_distance) {
  if (!ActiveInHierarchy()) return;
  EndMoveDistanse = end_move_distance;
  if (!PlayerHandler->gameHandler->Ball->IsInGame()) return;
  EndMove = std::move(on_arrival);
  MoveCoroVar.Stop();
  MoveCoroVar = StartTask(Run(target));
}

void PlayerMoveHandler::MoveifCan(const engine::Node& target) {
  MoveOrKeep(target.Position(), PlayerHandler->acting == PlayerAction::IDL || IsMove);
}

void PlayerMoveHandler::MoveifCan(Vec3 target) {
  MoveOrKeep(target, PlayerHandler->acting == PlayerAction::IDL);
}

void PlayerMoveHandler::MoveOrKeep(Vec3 target, bool now) {
  Trace("MoveifCan");
  if (now) return Move(target);
  // There is room for one waiting target, so a later one replaces it. `EndAnimationEvent` picks it
  // up.
  PlayerHandler->NextPositon = target;
}

void PlayerMoveHandler::FakeMove(const engine::Node& target, float percent) {
  engine::LogInfo("FakeMove");
  Move(target.Position(), {}, (1 - percent) * glm::distance(node().Position(), target.Position()));
}

Task PlayerMoveHandler::Run(Vec3 target) {
  Trace("MoveCoro");
  IsMove = true;
  target_ = target;
  // If he is already close enough, no running animation starts and he arrives at once.
  if (glm::distance(node().Position(), target) > EndMoveDistanse) {
    const Gait gait = SetOff(target);
    PlayerHandler->PlayAnim(gait.animation);
    while (HorizontalDistance(node().Position(), target) > EndMoveDistanse) {
      // The animation's own curve sets the pace, so he covers ground only while the stride does: a
      // "Curve" of 0.1 at speed 4.5 gives 4.5 metres a second, and 0 leaves him standing.
      const float stride = PlayerHandler->anim->GetFloat("Curve") * kCurveScale * gait.speed;
      node().SetPosition(engine::MoveTowards(node().Position(), target, stride * world().DeltaTime()));
      co_await engine::NextFrame();
    }
  }
  Arrive(target);
}

/// Chooses how to get there, and faces accordingly.
PlayerMoveHandler::Gait PlayerMoveHandler::SetOff(Vec3 target) {
  const float distance = glm::distance(node().Position(), target);
  // Read before any of the turns below, because the direction is relative to how he faces now.
  Direction8Digit way = test_dot_->CheckDirectV2(target);
  if (std::abs(node().Position().x) < kNetZone && std::abs(target.x) < kNetZone) {
    StatcRotaion();
    return {NetAnimation(way, distance), kNetSpeed};
  }
  // Beyond 3 metres he turns and runs forwards, wherever the target lies. "Back" is therefore left
  // for distances above 1 and up to 3.
  if (distance > kRunDistance) way = front;
  if (IsAhead(way)) FreezRotationToTargetMove(target);
  if (IsBehind(way)) FreezRotationToInvertTargetMove(target);
  const std::string_view animation = CourtAnimation(way, distance);
  if (animation == "Back") return {animation, BaseSpeed * kBackwardsPace};
  // With a `BaseSpeed` of 4.5, a "Front" move of 1.5 metres goes at 2.25 and one of 2.5 metres at
  // 4.5. "Back" has returned above with 3.375, whatever its length.
  return {animation, distance < kSlowDistance ? BaseSpeed / 2 : BaseSpeed};
}

// Closes the gap that the stop distance left. During a cut scene he isn't sent idle, which would
// replace the pose of the scene.
void PlayerMoveHandler::Arrive(Vec3 target) {
  node().SetPosition(target);
  if (EndMove) {
    engine::Call(EndMove);
  } else if (PlayerHandler->acting != PlayerAction::CutScene) {
    PlayerHandler->IDL(true);
  }
  StartTask(KeepOn(target));
  EndMove = nullptr;
  IsMove = false;
}

Task PlayerMoveHandler::KeepOn(Vec3 target) {
  target_ = target;
  co_await engine::NextFrame();
  // A move or a placement that began meanwhile has the say.
  if (target_ == target) node().SetPosition(target);
}

// `target_` stays, so `InPlace` still measures against the abandoned target. Idle brings its own
// animation and frees his facing; for any other action only the state changes, and the caller
// plays the animation.
void PlayerMoveHandler::StopMoveing(PlayerAction act) {
  EndMove = nullptr;
  Trace("StopMoveing");
  MoveCoroVar.Stop();
  if (act == PlayerAction::IDL) return PlayerHandler->IDL(true);
  PlayerHandler->acting = act;
}

bool PlayerMoveHandler::InPlace() const {
  // Looser than the default arrival distance of 0.2, so he can count as in place shortly before a
  // run ends.
  return glm::distance(node().Position(), target_) < kInPlaceDistance;
}

void PlayerMoveHandler::SetPostion(Vec3 target) {
  node().SetPosition(target);
  if (DebugMode) engine::LogInfo("{} SetPostion:({}, {}, {})", node().Name(), target.x, target.y, target.z);
}

void PlayerMoveHandler::SetTransform(const engine::Node& target, bool sync_rotation) {
  if (ActiveInHierarchy()) StartTask(PlaceOn(&target, sync_rotation));
}

// The anchor is read again after a frame, so it must still exist then, and a shift in between is
// followed. Each placement also drops a waiting target, which would otherwise send him off again.
Task PlayerMoveHandler::PlaceOn(const engine::Node* target, bool sync_rotation) {
  const auto place = [&] {
    PlayerHandler->NextPositon.reset();
    node().SetPosition(target->Position());
    if (sync_rotation) node().SetRotation(target->Rotation());
  };
  MoveCoroVar.Stop();
  // Tells a pending `KeepOn` that its spot is out of date, so it doesn't pull him back.
  target_ = target->Position();
  place();
  co_await engine::NextFrame();
  place();
}

void PlayerMoveHandler::StatcRotaion() {
  TraceFacing("StatcRotaion");
  SetFreezRotation(PlayerHandler->Half().DirectionAngle, false);
}

void PlayerMoveHandler::freeRotaion() {
  TraceFacing("freeRotaion");
  RotationHndler->Activation(true);
  FreezRotation.reset();
}

// The rotation handler is switched off first, as a turn in progress would fight the held heading.
// Without `immediately` the heading waits for `Update`.
void PlayerMoveHandler::SetFreezRotation(float heading, bool immediately) {
  RotationHndler->Activation(false);
  FreezRotation = heading;
  if (immediately) node().SetEulerAngles({0, heading, 0});
}

void PlayerMoveHandler::FreezRotationTechniqueController() {
  TraceFacing("FreezRotationTechniqueController");
  SetFreezRotation(TechniqueController::Ins->node().EulerAngles().y, false);
}

void PlayerMoveHandler::FreezRotationToTargetMove(Vec3 target) {
  TraceFacing("FreezRotationToTargetMove");
  SetFreezRotation(HeadingOf(target - node().Position()), true);
}

// The heading leads from the target to him, so he backs towards it: from x = 2 to x = 5 along the
// x axis he faces 270.
void PlayerMoveHandler::FreezRotationToInvertTargetMove(Vec3 target) {
  TraceFacing("FreezRotationToInvertTargetMove");
  SetFreezRotation(HeadingOf(node().Position() - target), false);
}

// Written on even frames and only in play, so outside play a new heading shows only if it was
// applied immediately.
void PlayerMoveHandler::Update() {
  if (FreezRotation && world().FrameCount() % 2 == 0 && PlayerHandler->gameHandler->Ball->IsInGame()) {
    node().SetEulerAngles({0, *FreezRotation, 0});
  }
}

void PlayerMoveHandler::Trace(std::string_view what) const {
  if (DebugMode) engine::LogInfo("{} {}   {}", what, node().Name(), engine::EnumName(PlayerHandler->acting));
}

void PlayerMoveHandler::TraceFacing(std::string_view what) const {
  if (DebugMode) engine::LogInfo("{}:  {}", what, engine::EnumName(PlayerHandler->TeamHandler->MyName));
}

}  // namespace match
