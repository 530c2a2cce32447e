// The receive, the set and the spike: where to stand, when to start the animation, and the contact.
#include <array>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/sphere_body.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/arena_point.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/player/technique_controller.h"
#include "match/team/team_handler.h"
#include "model/player/player_class.h"

namespace match {

using engine::GameSeconds;
using engine::Task;
using engine::Vec3;

namespace {

// Ties a technique of the controller to the animation state that plays it. The two names differ in
// case, so one cannot stand in for the other.
struct ReceiveStyle {
  const char* technique;
  const char* state;
};
constexpr std::array<ReceiveStyle, 2> kReceiveStyles{
    {{"Rsv_Middle", "RSV_Middle"}, {"Rsv_Down", "RSV_Down"}}};
constexpr float kShortestReaction = 0.001f;
constexpr float kTooNearTheNet = 0.2f;
constexpr float kClearOfTheNet = 0.5f;
/// Beyond the first he has to run; beyond the second he reaches only a serve.
constexpr float kReceiveInReach = 1;
constexpr float kReceiveWithinRun = 2.5f;
constexpr float kEasyHesitation = 1;
constexpr float kDigGestureDelay = 0.1f;
/// In a tutorial the rally ends with the attack.
constexpr int kLastTutorialReceive = 2;

constexpr float kSetReach = 0.9f;

constexpr float kNoApproachWithin = 2.5f;
constexpr float kNoPipeApproachWithin = 3.5f;
constexpr float kLowSetAllowance = 0.1f;
constexpr float kWidestSpike = 6.5f;
constexpr float kDecoyZone = 3;

// Reads the node's position at the time of the call. The callers ask after FitTo has adjusted the
// controller to the player.
float ContactHeight(const TechniqueObject& technique) { return technique.node().Position().y; }

}  // namespace

// The common gate of receive, set and spike. It refuses when the player is switched off, the ball
// is out of play or it has gone under the net. When it passes on the user's side, it also makes
// this player the selected one.
bool PlayerHandler::BeginTouch() {
  if (!ActiveInHierarchy() || !ball().IsInGame() || ball().UnderNet) return false;
  if (TeamHandler->PlayerTeam) gameHandler->SyncSelectedPlayer(&node());
  return true;
}

// Runs to wherever the controller stands now, so Place must have been called before.
void PlayerHandler::RunToTechnique(engine::Action on_arrival) {
  NextPositon = Position();
  PlayerMoveHandler->Move(TechniqueController::Ins->node().Position(), std::move(on_arrival));
}

void PlayerHandler::setMoveWithCheck(const engine::Node& target) {
  PlayerMoveHandler->MoveifCan(target.Position());
}

void PlayerHandler::BallCollideHand() {
  // The hands are closed and the timed contact of a set is stopped before the team hears of the
  // touch, or the same touch could be reported a second time.
  ChangeHandCollider(0);
  BallCollideHandWithtimeCoroutine.Stop();
  TeamHandler->BallCollideHand(*this);
}

void PlayerHandler::GoResive(float delay, bool from_serve) {
  if (!BeginTouch()) return;
  // With a BallHitCount of 2 a tutorial player still receives, with 3 he no longer does.
  if (gameHandler->InTutorialStage && gameHandler->BallHitCount > kLastTutorialReceive) return;
  StartTask(PlanReceive(delay, from_serve));
}

// Waits out the reaction time, picks a style at random, finds the meeting point and then either
// runs there or only makes the gesture of a dig. The animation is timed from the moment of the
// call, so time spent waiting comes off the delay that is left.
Task PlayerHandler::PlanReceive(float delay, bool from_serve) {
  TechniqueController& controller = *TechniqueController::Ins;
  const double called_at = world().Time();
  controller.FitTo(node());
  co_await GameSeconds(delay + kShortestReaction);

  const ReceiveStyle style = world().random().Pick(kReceiveStyles);
  const TechniqueObject& technique = controller.Require(style.technique);
  // Counted from called_at. If the ball is at contact height after 1.5 s, the animation takes 0.6
  // s and the lead is 0.1 s, it has to start after 0.8 s. With 0.5 s already gone, the last step
  // below waits 0.3 s.
  const float start_after =
      ball().LastBallWay.TimeAtHeight(ContactHeight(technique)) - (technique.Data.AnimLen() + kContactLead);
  const std::optional<Vec3> point = ReceivePoint(technique);
  if (!point) co_return;
  controller.Place(technique, Half().DirectionAngle, *point);

  // Measured anew at each call, because a wait lies between the two uses.
  const auto distance = [&] { return glm::distance(Position(), controller.node().Position()); };
  if (distance() > kReceiveInReach) {
    // Only an opponent on the Easy level hesitates, and not in a tutorial. He loses one second
    // when the ball is more than kReceiveInReach away.
    const bool hesitates = !TeamHandler->PlayerTeam && !gameHandler->InTutorialStage &&
                           TeamHandler->Level() == DifficultyLevel::Easy;
    co_await GameSeconds(hesitates ? kEasyHesitation : 0);
  }
  // Set here too, because the dig below does not go through RunToTechnique.
  NextPositon = Position();
  // In a rally, a ball 2.5 or more away is given up: he plays the dig without running. A serve is
  // run for at any distance.
  if (!from_serve && distance() >= kReceiveWithinRun) {
    co_await PlayResiveAnimCoro("RSV_Dig", kDigGestureDelay, true);
    co_return;
  }
  RunToTechnique([this] {
    // If the receive has already begun when he arrives, going idle would cut its animation off.
    if (acting != PlayerAction::RSV) IDL(true);
  });
  // The waits above end on whole frames, so what is left is measured, not added up.
  co_await PlayResiveAnimCoro(style.state, start_after - static_cast<float>(world().Time() - called_at),
                              false);
}

std::optional<Vec3> PlayerHandler::ReceivePoint(const TechniqueObject& technique) const {
  Vec3 point = ball().LastBallWay.PointAtHeight(ContactHeight(technique));
  if (IsNoFallPos(point)) {
    engine::LogInfo("RSVPoint Not");
    return std::nullopt;
  }
  // Keeps him off the net: an x of 0.1 becomes 0.5 and -0.1 becomes -0.5. An x of exactly 0 goes
  // to the negative side, and the check below then drops it for the other half.
  if (std::abs(point.x) < kTooNearTheNet) point.x = point.x > 0 ? kClearOfTheNet : -kClearOfTheNet;
  return Half().InMySide(point) ? std::optional(point) : std::nullopt;
}

// The name is taken by value, since the task outlives the caller's argument. With fake he turns
// towards the controller's position, otherwise he takes up the controller's rotation.
Task PlayerHandler::PlayResiveAnimCoro(std::string state, float delay, bool fake) {
  co_await GameSeconds(delay);
  LastRsvAnimName = std::move(state);
  acting = PlayerAction::RSV;
  if (fake) {
    PlayerMoveHandler->FreezRotationToTargetMove(TechniqueController::Ins->node().Position());
  } else {
    PlayerMoveHandler->FreezRotationTechniqueController();
  }
  PlayAnim(LastRsvAnimName);
}

void PlayerHandler::RSVEnd() {
  // The end state is named after the last receive, as in "RSV_Dig" and "RSV_DigEnd". Before his
  // first receive there is no name and nothing plays.
  if (!LastRsvAnimName.empty()) PlayAnim(LastRsvAnimName + "End");
}

void PlayerHandler::GoPass() {
  if (!BeginTouch()) return;
  TechniqueController& controller = *TechniqueController::Ins;
  controller.FitTo(node());
  if (PlayerMoveHandler->DebugMode) engine::LogInfo("GoPass");
  const TechniqueObject& technique =
      controller.Require(Player->post == model::Post::S ? "Pass_Down" : "Pass_SitDown");
  const float height = ContactHeight(technique);
  const Vec3 point = ball().LastBallWay.PointAtHeight(height);
  if (IsNoFallPos(point)) return;

  controller.Place(technique, Half().DirectionAngle - 90, point);
  // Kept as a point in world time, so that PlayPassAnim can work out what is left however late the
  // delayed call comes.
  const double contact_at = world().Time() + ball().LastBallWay.TimeAtHeight(height);
  // With contact in 1.2 s, an animation of 0.5 s and a lead of 0.1 s, the set starts after 0.6 s.
  Invoke(static_cast<float>(contact_at - world().Time()) - technique.Data.AnimLen() - kContactLead,
         [this, &technique, contact_at] { PlayPassAnim(technique, contact_at); });
  if (PlayerMoveHandler->DebugMode) engine::LogInfo("Move TechniqueController");
  RunToTechnique([this] {
    if (acting != PlayerAction::PASS) IDL(true);
    PlayerMoveHandler->FreezRotationTechniqueController();
  });
}

void PlayerHandler::PlayPassAnim(const TechniqueObject& technique, double contact_at) {
  // The rally may have ended during the delay, so the ball is checked again.
  if (!ball().IsInGame()) return;
  const std::string& state = technique.Data.Technique_Name;
  acting = PlayerAction::PASS;
  PlayAnim(state);
  BallCollideHandWithtimeCoroutine.Stop();
  // The makeshift set of a player who is no setter has only his hands to meet the ball with.
  if (state == "Pass_SitDown") {
    if (DEBUGMODE) engine::LogInfo("PlayPass_SitDownAnim");
    return;
  }
  BallCollideHandWithtimeCoroutine =
      StartTask(BallCollideHandWithtime(static_cast<float>(contact_at - world().Time())));
}

Task PlayerHandler::BallCollideHandWithtime(float delay) {
  co_await GameSeconds(delay);
  // The contact is decided by distance at the planned moment. At 0.9 or more the ball is missed,
  // and he just finishes the movement.
  if (!ball().IsInGame() || BallDistanceFromRightHand() >= kSetReach) {
    Pass_Down_FrontAnim();
    co_return;
  }
  // Takes the ball out of the physics before the team handles the touch, so it does not fly on in
  // the meantime.
  if (TeamHandler->PlaysTouch()) ball().MyRig->SetKinematic(true);
  TeamHandler->BallCollideHand(*this);
}

void PlayerHandler::Pass_Down_BackAnim() {
  const std::string state(anim->CurrentState());
  if (state == "Pass_Down" || state == "Pass_Up" || state == "Pass_SitDown") PlayAnim(state + "_Back");
}

void PlayerHandler::Pass_Down_FrontAnim() {
  const std::string state(anim->CurrentState());
  // Only these two states have a "_Front" ending; "Pass_SitDown" falls through to "_Back". In any
  // other state nothing is played.
  if (state == "Pass_Down" || state == "Pass_Up") return PlayAnim(state + "_Front");
  Pass_Down_BackAnim();
}

// Chiter always spikes in place. At 3 from the net Phiter does so too, while the others need to be
// nearer than 2.5 and otherwise take the run-up.
bool PlayerHandler::SpikesInPlace() const {
  const TeamPlayerRuls& roles = TeamHandler->TeamPlayerRuls;
  const float reach = this == roles.Phiter ? kNoPipeApproachWithin : kNoApproachWithin;
  return this == roles.Chiter || std::abs(Position().x) < reach;
}

// False means that no spike was started, be it for a closed gate, a way that does not reach the
// contact height, a point too wide or one on the other side. True promises only the attempt:
// PlaySPKAnim may still drop it.
bool PlayerHandler::GoSpak() {
  if (!BeginTouch()) return false;
  TechniqueController& controller = *TechniqueController::Ins;
  controller.FitTo(node());
  const bool in_place = SpikesInPlace();
  const TechniqueObject& technique = controller.Require(in_place ? "Spk_InPlace" : "Spk_JumpH0");
  const BallWay& way = ball().LastBallWay;
  float height = ContactHeight(technique);
  // A set that stays just below the contact height gets one more chance 0.1 lower, so 3.0 becomes
  // 2.9. The point is tested again below.
  if (IsNoFallPos(way.PointAtHeight(height))) height -= kLowSetAllowance;
  const Vec3 point = way.PointAtHeight(height);
  if (IsNoFallPos(point) || std::abs(point.z) > kWidestSpike || !Half().InMySide(point)) return false;

  StartTask(
      PlaySPKAnim(in_place ? "SPK_InPlace" : "SPK", way.TimeAtHeight(height) - technique.Data.AnimLen()));
  controller.Place(technique, Half().DirectionAngle, point);
  RunToTechnique([this] {
    IDL(true);
    PlayerMoveHandler->FreezRotationTechniqueController();
  });
  return true;
}

Task PlayerHandler::PlaySPKAnim(std::string state, float delay) {
  co_await GameSeconds(delay);
  if (!ball().IsInGame()) co_return;
  // He must have arrived by the time the swing is due. If not, there is no swing and the guide
  // shows a message.
  if (PlayerMoveHandler->InPlace()) {
    StartSpikeAnim(state, false);
  } else {
    gameHandler->View.GuideGameplay->Show("AtterkerNotReady");
  }
}

void PlayerHandler::StartSpikeAnim(std::string_view state, bool decoy) {
  // Set before the animation starts, because the animation's own CheckSPK event reads it.
  decoy_ = decoy;
  PlayerMoveHandler->StopMoveing(PlayerAction::SPK);
  PlayerMoveHandler->StatcRotaion();
  PlayAnim(state, 1.0f);
}

void PlayerHandler::ShadowSpack() {
  if (ActiveInHierarchy()) StartTask(PlayDecoy());
}

Task PlayerHandler::PlayDecoy() {
  co_await GameSeconds(world().random().Range(0.1f, 0.5f));
  // Looked at after the random wait, as he may have been given something to do during it.
  const bool is_waiting = acting == PlayerAction::IDL && !PlayerMoveHandler->IsRunningSomewhere();
  if (ball().IsInGame() && is_waiting && std::abs(Position().x) < kDecoyZone)
    StartSpikeAnim("SPK_InPlace", true);
}

// Called by the animation event of that name. For a decoy the flag stays false, so LateUpdate does
// not look for a contact.
void PlayerHandler::CheckSPK() { CheckSpackHandAndBall = !decoy_; }

void PlayerHandler::LateUpdate() {
  if (!CheckSpackHandAndBall || !ball().IsInGame()) return;
  if (BallDistanceFromRightHand() >= minCheckSpackHandAndBall) return;
  // Cleared first, so one swing yields one contact and not one in each frame that the ball stays
  // near.
  CheckSpackHandAndBall = false;
  BallCollideHand();
}

}  // namespace match
