/// One player on court: he carries out, in the 3D scene, what his side decides.
#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "match/player/player_skill.h"

namespace engine {
class Animator;
class BoxCollider;
struct AnimationEvent;
}  // namespace engine

namespace model {
class PlayerClass;
struct SkillData;
enum class SkillDataEffect;
}  // namespace model

namespace match {

class ArenaPoint;
class Ball;
class GameHandler;
class PlayerMoveHandler;
class TeamHandler;
class TechniqueObject;

BOOST_DEFINE_ENUM_CLASS(PlayerAction, IDL, SRV, SPK, RSV, PASS, BLK, CutScene)

/// It sits on the root of the body model, next to its `Body`, `engine::Animator` and `PlayerMoveHandler`.
class PlayerHandler final : public engine::Component {
 public:
  /// A dressed player under the side's node. Throws when not even the base body can be loaded.
  static PlayerHandler& Create(match::TeamHandler& side, const model::PlayerClass& card);

  engine::Vec3 Position() const { return node().Position(); }
  /// The half he plays on.
  const ArenaPoint& Half() const;
  bool IsLibero() const;
  /// Restores his running speed from the shot table.
  void SetSpeed();
  /// Drops whatever the last point left armed or scheduled.
  void ResetForNewPoint();

  // Animation. Without a speed, `DefultSpeed` is used.
  void PlayAnim(std::string_view name, std::optional<float> speed = std::nullopt);
  void PlayAnim(std::string_view name, float normalized_time, float speed);
  void CrossFade(std::string_view name, float normalized_duration);
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetAnimSpeed(float speed);

  // Events of the animations. Status 1 opens the hands, or the block while he is blocking; any other closes.
  void ChangeHandCollider(int status);
  void ChangeLeftHandCollider(int status);
  void ChangeRightHandCollider(int status);
  void CheckSPK();
  void ServiceAnimEvent();
  void EndAnimationEvent();
  void EndAnimationEventCutScene();

  // The three touches. Each is called as the ball's flight starts, and timed against it.
  /// He reacts after `delay`. With `from_serve` he runs however far it is.
  void GoResive(float delay, bool from_serve);
  void GoPass();
  /// False when he cannot spike this ball.
  bool GoSpak();
  /// The middle hitter's decoy jump, which cannot touch the ball.
  void ShadowSpack();
  void BallCollideHand();
  void RSVEnd();
  void Pass_Down_BackAnim();
  void Pass_Down_FrontAnim();
  /// Moves there now when idle, otherwise after the current animation.
  void setMoveWithCheck(const engine::Node& target);

  // Poses between the touches.
  void IDL(bool is_fade);
  void IDL_RSV();
  void IDL_SRV_Front();
  void IDL_SRV_Back();
  void PSRV();
  void PlayServiceAnim(bool is_critical, int btn_index);
  void PlayBlkAnim();
  void PlayResiveDigAnim();
  void PlayResiveDiveAnim();
  void Freeze();

  // The line-up and the scenes after a point. The key player is the one who decided the point.
  void LineupAnime(std::string_view name);
  void PlayFunny(bool is_key);
  void PlaySad();
  void CorrectPosition();
  void CheckNeedDeactive();

  // The critical-shot charge, and the skills of his card.
  void AddSkillAmount(int amount);
  void ResetSkill();
  bool isSkillFull() const { return MySkill && MySkill->isFull(); }
  /// His first skill of that effect whose trigger holds now, or null. No skill changes the match.
  const model::SkillData* GetSkillForEffect(model::SkillDataEffect effect) const;

  /// Only a star player has one.
  std::optional<PlayerSkill> MySkill;
  GameHandler* gameHandler = nullptr;
  /// Milliseconds before his block reflects the ball.
  int delayBlok = 1;
  PlayerAction acting = PlayerAction::IDL;
  engine::Animator* anim = nullptr;
  match::PlayerMoveHandler* PlayerMoveHandler = nullptr;
  match::TeamHandler* TeamHandler = nullptr;
  engine::BoxCollider* HandColliderLeft = nullptr;
  engine::BoxCollider* HandColliderRigh = nullptr;
  engine::BoxCollider* blkCollider = nullptr;
  /// His own copy of his card.
  std::shared_ptr<model::PlayerClass> Player;
  const model::SkillData* ActionButton3Skill = nullptr;
  /// Null in a tutorial match and without a HUD.
  OverheadLabel* CriticalShootObject = nullptr;
  /// Which of the side's kits he wears: the libero has the away kit.
  int IndexInKit = 0;
  float DefultSpeed = 1;
  bool DEBUGMODE = false;
  std::string LastRsvAnimName;
  /// Where he goes once his current animation has ended.
  std::optional<engine::Vec3> NextPositon;
  engine::TaskHandle BallCollideHandWithtimeCoroutine;
  bool CheckSpackHandAndBall = false;
  float minCheckSpackHandAndBall = 0.9f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Init(const model::PlayerClass& card);
  void AddColliders();
  void LoadPlayer();
  void TakeLabel();
  void OnAnimationEvent(const engine::AnimationEvent& event);
  void OpenCollider(engine::BoxCollider& hand, int status);
  Ball& ball() const;
  float BallDistanceFromRightHand() const;
  void Trace(std::string_view what) const;

  bool BeginTouch();
  void RunToTechnique(engine::Action on_arrival);
  engine::Task PlanReceive(float delay, bool from_serve);
  std::optional<engine::Vec3> ReceivePoint(const TechniqueObject& technique) const;
  engine::Task PlayResiveAnimCoro(std::string state, float delay, bool fake);
  void PlayPassAnim(const TechniqueObject& technique, double contact_at);
  engine::Task BallCollideHandWithtime(float delay);
  bool SpikesInPlace() const;
  engine::Task PlaySPKAnim(std::string state, float delay);
  engine::Task PlayDecoy();
  void StartSpikeAnim(std::string_view state, bool decoy);

  std::string DrawPose(std::string_view prefix, int first, int last) const;
  void TakeReadyPose(std::string_view caller, std::string_view state);
  void PlayPointScene(std::string_view caller, std::string_view state);

  bool decoy_ = false;
};

}  // namespace match
