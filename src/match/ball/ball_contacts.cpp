/*
 * Turns what the ball's body touches into a score, a rebound or a player's touch. Start subscribes
 * OnContact and OnTrigger, which act on the contact's tag while LastBallSate is InGame; the ground
 * sound alone ignores that state. Contacts with the court or the out area end in EndRally, which
 * stores the verdict and hands it to GameHandler. The net and a block instead start a new flight,
 * which replaces LastBallWay.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/sphere_body.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/court_layout.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match/view/arena_view.h"

namespace match {

using engine::Vec3;

namespace {

// The outer edges of the two side lines, which really do differ.
constexpr float kRightLineEdge = -4.52f;
constexpr float kLeftLineEdge = 4.47f;

constexpr float kReboundSpeed = 5;
constexpr float kReboundGravity = -8;
constexpr float kReboundReactionDelay = 0.001f;
/// Below this height the net lets the ball slide down on its own side.
constexpr float kNetSlackHeight = 2;
// Pitch grows downwards, so this sends the ball 20 degrees below the horizontal.
constexpr float kNetSlackPitch = 20;
constexpr float kPitchStraightUp = 270;
constexpr float kNetMiddleHalfWidth = 2;

struct BlockRebound {
  Algorithm::Result result;
  /// For a blocker of team A; x is mirrored for team B.
  Vec3 target;
  BallShootType kind;
};

/// The first entry also serves a block on a ball that was never spiked, for which nothing was drawn.
constexpr BlockRebound kBlockRebounds[] = {
    {Algorithm::Result::BLK_Center, {5, 0.1f, 2}, BallShootType::Simple},
    {Algorithm::Result::BLK_Front_Inside, {1.5f, 0.1f, 0}, BallShootType::BlkReflect},
    {Algorithm::Result::BLK_OwnCourt, {-5, 0.1f, 2}, BallShootType::Simple},
    {Algorithm::Result::BLK_Front_Out, {2, 0.1f, 5}, BallShootType::Simple},
};

const BlockRebound& ReboundFor(Algorithm::Result result) {
  const auto* found = std::ranges::find_if(kBlockRebounds, [&](const auto& r) { return r.result == result; });
  return found == std::end(kBlockRebounds) ? kBlockRebounds[0] : *found;
}

// Expects the result of an entry of kBlockRebounds, not the side's raw result, so that the shot
// and the target belong together. A name the table lacks falls back to the shot of BLK_Center.
ShootPhysicParametrs BlockShot(const GamePhysicParametrs& table, Algorithm::Result result) {
  const std::string name = engine::EnumName(result);
  if (const ShootPhysicParametrs* record = table.get(name)) return *record;
  engine::LogInfo("Get {} is Null", name);
  return table.Shot("BLK_Center");
}

Vec3 NetReboundAngles(const engine::Contact& contact, Vec3 ball, engine::Random& random) {
  // Yaw 270 heads towards negative x and 90 towards positive x, so the ball moves away from the
  // net on the side it is on.
  if (ball.y < kNetSlackHeight) return {kNetSlackPitch, ball.x < 0 ? 270 : 90, 0};
  const Vec3 angles = engine::ToEuler(engine::LookRotation(contact.normal));
  if (std::abs(angles.x - kPitchStraightUp) >= 0.5f) return angles;
  // Square on the tape, it tips over to either side.
  const int tilt = random.Range(30, 50);
  // With a tilt of 40, pitch 310 is 50 degrees up towards positive x, while 230 leans past the
  // vertical and goes equally steeply towards negative x.
  return {angles.x + static_cast<float>(random.Range(0, 2) == 0 ? tilt : -tilt), 90, 0};
}

std::string_view NetAnimationAt(float z) {
  return kNetShakes[z > kNetMiddleHalfWidth ? 0 : z < -kNetMiddleHalfWidth ? 2 : 1];
}

}  // namespace

// The line edges themselves count as in. A point at exactly x = 0 belongs to neither half and is
// out.
BallState JudgeCourtContact(Vec3 point) {
  const bool inside =
      point.z >= kRightLineEdge && point.z <= kLeftLineEdge && std::abs(point.x) <= kEndLineEdge;
  if (!inside || point.x == 0) return BallState::Out;
  return point.x < 0 ? BallState::PithA : BallState::PithB;
}

// Needs MyRig, which Create sets just after adding the component, and GameEventSystem::instance.
void Ball::Start() {
  MyRig->OnContact.Subscribe(*this, [this](const engine::Contact& contact) { OnContact(contact); });
  MyRig->OnTrigger.Subscribe(*this, [this](const engine::Contact& contact) { OnTrigger(contact); });
  const auto reset = [this] {
    UnderNet = false;
    HideFallPos();
  };
  GameEventSystem::instance->OnServeStart.Subscribe(*this, reset);
  GameEventSystem::instance->OnSetStart.Subscribe(*this, reset);
}

// Kept for OnContact, which takes the impact speed from the last fixed step rather than from the
// body during the contact.
void Ball::FixedUpdate() { LastVelocity = MyRig->Velocity(); }

void Ball::OnContact(const engine::Contact& contact) {
  CollisionVelocity = glm::length(LastVelocity);
  // The flag is raised by a contact of whatever kind, so a ball that met a hand first makes no
  // ground sound until the flag is cleared. This comes before the state check, so a ball already
  // out of play is still heard.
  if (!std::exchange(isHitGround, true) && (contact.tag == tag::kCourt || contact.tag == tag::kOut)) {
    BallSoundCtrl::ins->PlayImpact(BallSoundType::GroundHit, CollisionVelocity);
  }
  // EndRally leaves InGame, so later bounces stop here and do not score again.
  if (!IsInGame()) return;
  if (contact.tag == tag::kCourt) return TouchCourt(contact.point);
  if (contact.tag == tag::kOut) return EndRally(BallState::Out);
  if (contact.tag == tag::kNet) return ReboundFromNet(contact);
  auto* player = contact.other.node().GetInParent<PlayerHandler>();
  if (player && contact.tag == tag::kHand) player->BallCollideHand();
  if (player && contact.tag == tag::kBlock) ReflectBlkBall(*player);
}

void Ball::OnTrigger(const engine::Contact& contact) {
  if (!IsInGame()) return;
  engine::LogInfo("{}", contact.tag);
  if (contact.tag == tag::kUnderNet) UnderNet = true;
  if (contact.tag == tag::kOut) EndRally(BallState::Out);
}

// A ball that came under the net is out in either half, and leaves no contact mark. Launch clears
// UnderNet, so a new flight starts without it.
void Ball::TouchCourt(Vec3 point) {
  ChangeTrailParticalActivation(false);
  if (UnderNet) return EndRally(BallState::Out);
  ShowColidBallPoint(point);
  EndRally(JudgeCourtContact(point));
}

void Ball::EndRally(BallState state) {
  LastBallSate = state;
  GameHandler::ins->ScoreState(state);
}

// The node is turned first because Predict and Launch both read its rotation. The fields of the
// old shot must be copied before Launch overwrites LastBallWay.
void Ball::ReboundFromNet(const engine::Contact& contact) {
  ChangeTrailParticalActivation(false);
  node().SetEulerAngles(NetReboundAngles(contact, Position(), world().random()));
  BallWay way = Predict(kReboundSpeed, 360 - node().EulerAngles().x, kReboundGravity, FloorY);
  // It is still the shot that was played, only deflected.
  way.time = LastBallWay.time;
  way.tar = LastBallWay.tar;
  way.BallShootType = LastBallWay.BallShootType;
  isHitGround = false;
  Launch(way);
  GameHandler::ins->CheckGamePlayFlowByPositon(kReboundReactionDelay);
  GameHandler::ins->View.Scenery->PlayNetAnimation(NetAnimationAt(contact.point.z));
}

// The delay is in milliseconds: 50 waits 0.05 real seconds. The rally may end or the block may
// drop meanwhile, so LeaveBlock checks both again.
void Ball::ReflectBlkBall(PlayerHandler& blocker) {
  if (blocker.delayBlok <= 0) return LeaveBlock(blocker);
  constexpr float kMillisecond = 0.001f;
  InvokeRealtime(static_cast<float>(blocker.delayBlok) * kMillisecond,
                 blocker.Guard([this, &blocker] { LeaveBlock(blocker); }));
}

void Ball::LeaveBlock(PlayerHandler& blocker) {
  if (!blocker.blkCollider->Enabled() || !IsInGame()) return;
  GameHandler& game = *GameHandler::ins;
  TeamHandler& side = *blocker.TeamHandler;
  BallSoundCtrl::ins->PlayImpact(BallSoundType::BLKHit, CollisionVelocity);
  lastTeamEffectBall = side.MyName;
  const BlockRebound& rebound = ReboundFor(side.Algorithm_BlkResult);
  // Team A's half has negative x. A target x of 5 thus lands in B's half for a blocker of A, and
  // becomes -5, in A's half, for a blocker of B.
  const Vec3 mirror{side.MyName == TeamNames::TeamA ? 1 : -1, 1, 1};
  SendToPos(rebound.target * mirror, BlockShot(game.GamePhysicParametrs, rebound.result), true, rebound.kind);
  side.BallColideInBlk(blocker);
  game.AddToPointString(side.Letter());
}

}  // namespace match
