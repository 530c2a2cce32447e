/*
 * Computes the ball's flights and starts them. Predict reads the node's position and rotation, so
 * callers first aim with LookAt and SetElevation. Trial flights stop there, leaving the node
 * turned; Launch stores the flight in LastBallWay, sets the body moving and shows the landing
 * marker.
 */
#include <cmath>

#include "engine/physics/sphere_body.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/ball/game_physic_parametrs.h"

namespace match {

using engine::Vec3;

namespace {

constexpr float kDropGravity = -9.81f;
/// Radians a second of backspin.
constexpr float kSpin = 7;
/// How near its target a trial flight must come down.
constexpr float kTrialTolerance = 0.3f;
constexpr float kStraightUp = 90;
/// No hand sends a ball faster; a trial beyond it is the line of sight, where the drop vanishes.
constexpr float kAbsurdSpeed = 60;

// One infinite or undefined term spoils the sum, so a single test covers speed, angle and gravity.
bool EverLands(const BallWay& way) {
  return std::isfinite(way.v0 + way.alpha + way.gravity) && way.gravity < 0;
}

}  // namespace

const BallWay& Ball::SendToPos(Vec3 target, const ShootPhysicParametrs& param, bool show_fall_pos,
                               BallShootType shoot_type) {
  return SendToPos(target, param.a, param.g, show_fall_pos, shoot_type);
}

const BallWay& Ball::SendToPos(Vec3 target, float alpha, float gravity, bool show_fall_pos,
                               BallShootType shoot_type) {
  BallWay way = SendToPosNoVellocirt(target, alpha, gravity);
  // Only the landing point moves down to the floor; `time` still tells when the ball reaches the
  // target's height.
  way.fallpos = way.PointAtHeight(FloorY);
  way.tar = target;
  way.BallShootType = shoot_type;
  isHitGround = false;
  Launch(way);
  // Launch has just shown the marker, so hiding it must come afterwards.
  if (!show_fall_pos) HideFallPos();
  return LastBallWay;
}

void Ball::AddVelocity(const ShootPhysicParametrs& param, BallShootType shoot_type) {
  SetElevation(param.a);
  BallWay way = Predict(param.v, param.a, param.g, FloorY);
  way.tar = way.fallpos;
  way.BallShootType = shoot_type;
  Launch(way);
}

BallWay Ball::SendToPosNoVellocirt(Vec3 target, float alpha, float gravity) {
  node().LookAt(target);
  SetElevation(alpha);
  return Predict(LaunchSpeed(Position(), target, alpha, gravity), alpha, gravity, target.y);
}

// Starts at the line of sight, where a pitch of 330 means 30 degrees up, and steepens by one
// degree per trial. The landing is taken on the way down, so a target met while still rising fails
// the distance test. The node keeps the aim of the flight returned.
BallWay Ball::FindBestBallWay(float min_time, float gravity, Vec3 target) {
  node().LookAt(target);
  const float pitch = node().EulerAngles().x;
  node().SetRotation(engine::kNoRotation);
  const float first = pitch > kStraightUp ? 360 - pitch : pitch;
  for (int step = 0; first + static_cast<float>(step) < kStraightUp; ++step) {
    const BallWay trial = SendToPosNoVellocirt(target, first + static_cast<float>(step), gravity);
    if (!(trial.v0 < kAbsurdSpeed)) continue;
    if (glm::distance(trial.fallpos, target) < kTrialTolerance && trial.time > min_time) return trial;
  }
  return ReachInTime(target, min_time, gravity);
}

BallWay Ball::ReachInTime(Vec3 target, float time, float gravity) {
  const float across = HorizontalDistance(Position(), target) / time;
  // Solves up * time - |gravity| * time² / 2 = height difference. For a level target 6 away in 1
  // second at gravity -10, across is 6 and up is 5: about 39.8 degrees at speed 7.8. `time` must
  // be above zero.
  const float up = (target.y - Position().y + std::abs(gravity) * time * time / 2) / time;
  const float alpha = glm::degrees(std::atan2(up, across));
  node().LookAt(target);
  SetElevation(alpha);
  return Predict(std::hypot(across, up), alpha, gravity, target.y);
}

// Pitch grows downwards, so an elevation of 30 is stored as 330. The heading is kept.
void Ball::SetElevation(float alpha) {
  const Vec3 angles = node().EulerAngles();
  node().SetEulerAngles({360 - alpha, angles.y, angles.z});
}

BallWay Ball::Predict(float v0, float alpha, float gravity, float landing_height) const {
  BallWay way{.v0 = v0,
              .alpha = alpha,
              .StartPos = Position(),
              .StartRot = node().Rotation(),
              .StartUnix = static_cast<float>(world().RealTime()),
              .hight = std::abs(v0 * v0 / (2 * gravity)),
              .hightTime = std::abs(v0 / gravity),
              .gravity = gravity};
  way.fallpos = way.PointAtHeight(landing_height);
  way.time = way.TimeAtHeight(landing_height);
  return way;
}

void Ball::Launch(BallWay way) {
  if (!EverLands(way)) {
    node().SetRotation(engine::kNoRotation);
    way = Predict(0, 0, kDropGravity, FloorY);
    // Predict gives kNoFallPos at zero speed, so the spot below the ball is filled in by hand. The
    // time is valid: a fall of 2 takes about 0.64 seconds.
    way.fallpos = {Position().x, FloorY, Position().z};
    way.tar = way.fallpos;
  }
  LastBallWay = way;
  UnderNet = false;
  NowGravity = way.gravity;
  MyRig->Launch(node().Forward() * way.v0, {0, way.gravity, 0}, node().Right() * -kSpin);
  ShowFallPOs(way.fallpos, false);
}

}  // namespace match
