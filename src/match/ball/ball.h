/// The match ball: its launches, the predictions that go with them, and what its contacts mean.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "match/ball/ballistics.h"

namespace engine {
class ParticleEmitter;
class SphereBody;
class TrailRenderer;
struct Contact;
}  // namespace engine

namespace model {
class GameItemMetaClass;
}

namespace match {

class PlayerHandler;
struct ShootPhysicParametrs;
enum class TeamNames;

/// `PithA` and `PithB`: grounded in team A's or team B's half.
enum class BallState { Out, InGame, PithB, PithA };

/// The verdict on a ball that touches the court at `point`.
BallState JudgeCourtContact(engine::Vec3 point);

/// Dresses any instance of the model "Ball" as a ball item; null is the default ball.
/// The texture of a ball whose item has none.
inline constexpr std::string_view kDefaultBallTexture = "Ball_01";
void SetBallTexture(engine::Node& ball_model, const model::GameItemMetaClass* item);

class Ball final : public engine::Component {
 public:
  /// The ball with its body, markers and effects, all under `parent`.
  static Ball& Create(engine::Node& parent);

  /// Launches so that the flight passes through `target`. One that cannot be flown drops, and its landing
  /// is predicted straight below the ball.
  const BallWay& SendToPos(engine::Vec3 target, const ShootPhysicParametrs& param, bool show_fall_pos,
                           BallShootType shoot_type);
  const BallWay& SendToPos(engine::Vec3 target, float alpha, float gravity, bool show_fall_pos,
                           BallShootType shoot_type);
  /// Launches along the ball's heading with the record's speed, elevation and gravity.
  void AddVelocity(const ShootPhysicParametrs& param, BallShootType shoot_type);
  /// The flattest flight, in whole degrees, that reaches `target` and lasts longer than `min_time`; when none
  /// does, as for a target almost straight above, the one that reaches it in `min_time`.
  BallWay FindBestBallWay(float min_time, float gravity, engine::Vec3 target);
  /// The flight that reaches `target` after `time` seconds.
  BallWay ReachInTime(engine::Vec3 target, float time, float gravity);
  /// A trial flight: the ball is turned but not launched, and `fallpos` is at the target's height.
  BallWay SendToPosNoVellocirt(engine::Vec3 target, float alpha, float gravity);
  void ReflectBlkBall(PlayerHandler& blocker);

  bool IsInGame() const { return LastBallSate == BallState::InGame; }
  engine::Vec3 Position() const { return node().Position(); }

  void SetTexture(const model::GameItemMetaClass* item) { SetBallTexture(node(), item); }
  void ChangeTrailStatues(bool on);
  void ChangeTrailParticalActivation(bool on);
  void ShowFallPOs(engine::Vec3 position, bool is_serve);
  void HideFallPos();
  void ShowColidBallPoint(engine::Vec3 point);
  void HideColidPoint();
  void ShowFallSprite(engine::Vec3 position);
  void HideFallSprite();
  /// The sparkle and the critical glow of a set, after `delay` real seconds; a tutorial shows neither.
  void ActiveEffect(float delay);
  void ActiveEffectCritical(float delay);
  void UnParentEffect();

  /// The side that touched the ball last.
  TeamNames lastTeamEffectBall{};
  float NowGravity = 0;
  engine::Node* BallFallPositionSprite = nullptr;
  /// The landing marker. Its child "P" marks the actual contact.
  engine::Node* Ball_Fall_Pos = nullptr;
  engine::ParticleEmitter* Ball_VFX = nullptr;
  /// The glow of a critical set.
  engine::ParticleEmitter* Effect = nullptr;
  bool UnderNet = false;
  engine::TrailRenderer* Trail = nullptr;
  std::vector<engine::Node*> TrailPartical;
  /// The height of the ball's centre at which a landing is predicted.
  float FloorY = 0.28f;
  BallWay LastBallWay;
  engine::SphereBody* MyRig = nullptr;
  /// The last scored contact with the court.
  engine::Vec3 LastBallFallPos{0};
  /// `LastBallFallPos` is of this rally, not left over from an earlier one.
  bool HasCourtMark = false;
  float CollisionVelocity = 0;
  /// This flight has had its first contact.
  bool isHitGround = false;
  BallState LastBallSate = BallState::Out;
  engine::Vec3 LastVelocity{0};

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void AddMarkers(engine::Node& parent);
  void AddEffects();
  void ShowLater(float delay, engine::Action show);

  void SetElevation(float alpha);
  BallWay Predict(float v0, float alpha, float gravity, float landing_height) const;
  void Launch(BallWay way);

  void OnContact(const engine::Contact& contact);
  void OnTrigger(const engine::Contact& contact);
  void TouchCourt(engine::Vec3 point);
  void EndRally(BallState state);
  void ReboundFromNet(const engine::Contact& contact);
  void LeaveBlock(PlayerHandler& blocker);
};

}  // namespace match
