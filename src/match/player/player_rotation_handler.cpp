#include "match/player/player_rotation_handler.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"

namespace match {

using engine::Vec3;

namespace {

constexpr float kTurnBeyond = 25;
constexpr float kSettledWithin = 5;
constexpr float kDegreesPerSecond = 300;

}  // namespace

float HeadingOf(Vec3 direction) {
  return engine::NormalizeAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

void PlayerRotationHandler::Activation(bool status) {
  active_ = status;
  if (!status) turn_.Stop();
}

void PlayerRotationHandler::Update() {
  if (active_ && !turn_.Running() && HeadingGap() > kTurnBeyond) turn_ = StartTask(Turn());
}

float PlayerRotationHandler::HeadingGap() const {
  return std::abs(HeadingOf(target_.Position() - node().Position()) - HeadingOf(node().Forward()));
}

engine::Task PlayerRotationHandler::Turn() {
  const PlayerMoveHandler& mover = *player_.PlayerMoveHandler;
  if (player_.acting == PlayerAction::IDL && !mover.IsMove) player_.PlayAnim("Rotate");
  while (HeadingGap() >= kSettledWithin) {
    TurnOneFrame();
    co_await engine::NextFrame();
  }
  if (player_.DEBUGMODE) engine::LogInfo("rotate {}   {}", node().Name(), engine::EnumName(player_.acting));
  // The idle pose has no stride: played in the middle of a side step, it would root him to the spot.
  if (player_.acting == PlayerAction::IDL && !mover.IsRunningSomewhere()) player_.IDL(false);
}

/// He turns towards the ball in three dimensions and keeps only the heading, so a high ball turns him slowly.
void PlayerRotationHandler::TurnOneFrame() {
  const Vec3 forward = node().Forward();
  const Vec3 to_ball = target_.Position() - node().Position();
  const Vec3 aside = to_ball - forward * glm::dot(to_ball, forward);
  const float angle = std::atan2(glm::length(aside), glm::dot(to_ball, forward));
  const float step = std::min(angle, glm::radians(kDegreesPerSecond) * world().DeltaTime());
  const Vec3 way = aside == Vec3(0) ? node().Right() : glm::normalize(aside);
  node().SetEulerAngles({0, HeadingOf(forward * std::cos(step) + way * std::sin(step)), 0});
}

}  // namespace match
