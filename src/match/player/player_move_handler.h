/// A player's running and the direction he faces.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"
#include "match/player/test_dot.h"

namespace match {

class PlayerHandler;
class PlayerRotationHandler;
enum class PlayerAction;

class PlayerMoveHandler final : public engine::Component {
 public:
  static constexpr float kArrivalDistance = 0.2f;

  void init(float base_speed);
  void SetBaseSpeed(float base_speed) { BaseSpeed = base_speed; }

  /// Ignored unless the ball is in play. Without `on_arrival` he goes idle there.
  void Move(engine::Vec3 target, engine::Action on_arrival = {}, float end_move_distance = kArrivalDistance);
  /// Moves now when he is free to, otherwise after his current action. To an anchor he also turns aside
  /// from a move that has not arrived.
  void MoveifCan(const engine::Node& target);
  void MoveifCan(engine::Vec3 target);
  /// Runs that share of the way.
  void FakeMove(const engine::Node& target, float percent);
  /// `IsMove` stays as it is: only an arrival clears it.
  void StopMoveing(PlayerAction act);
  bool IsRunningSomewhere() const { return MoveCoroVar.Running(); }
  /// Of his current or last move.
  engine::Vec3 Target() const { return target_; }
  bool InPlace() const;

  void SetPostion(engine::Vec3 target);
  /// Puts him on the anchor, now and once more next frame.
  void SetTransform(const engine::Node& target, bool sync_rotation);

  /// Faces the net.
  void StatcRotaion();
  /// Turns after the ball.
  void freeRotaion();
  void SetFreezRotation(float heading, bool immediately);
  void FreezRotationTechniqueController();
  void FreezRotationToTargetMove(engine::Vec3 target);
  void FreezRotationToInvertTargetMove(engine::Vec3 target);

  bool DebugMode = false;
  match::PlayerHandler* PlayerHandler = nullptr;
  float EndMoveDistanse = kArrivalDistance;
  PlayerRotationHandler* RotationHndler = nullptr;
  float BaseSpeed = 4.5f;
  float initBaseSpeed = 4.5f;
  engine::Action EndMove;
  bool IsMove = false;
  engine::TaskHandle MoveCoroVar;
  /// The heading he keeps; empty while he turns freely.
  std::optional<float> FreezRotation;

 protected:
  void Update() override;

 private:
  struct Gait {
    std::string_view animation;
    float speed;
  };

  engine::Task Run(engine::Vec3 target);
  Gait SetOff(engine::Vec3 target);
  void Arrive(engine::Vec3 target);
  engine::Task KeepOn(engine::Vec3 target);
  engine::Task PlaceOn(const engine::Node* target, bool sync_rotation);
  void MoveOrKeep(engine::Vec3 target, bool now);
  void Trace(std::string_view what) const;
  void TraceFacing(std::string_view what) const;

  testDot* test_dot_ = nullptr;
  engine::Vec3 target_{0};
};

}  // namespace match
