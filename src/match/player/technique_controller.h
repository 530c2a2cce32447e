/// Works out where a player must stand so that an animation's hands meet the ball.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace match {

BOOST_DEFINE_ENUM_CLASS(Technique_Type, P_SRV, SRV, Idl, Move, PAS, RSV, SPK, BLK, MoveBloker)
BOOST_DEFINE_ENUM_CLASS(Player_Rotition_mode, none, FollowBall, lookForward, Center, Side, TargetMove,
                        Ball_landing_location, ActionManagerAngle)

/// A receive or a set starts this much earlier than its length asks for, and waits in its contact pose.
inline constexpr float kContactLead = 0.15f;

/// One entry of "tuning/techniques.json".
struct TechniqueData {
  /// `Anim_Len` in game seconds, for an animation that plays at the game-speed factor.
  float AnimLen() const;

  std::string Technique_Name;
  /// Seconds from the animation's start to its contact, at speed 1.
  float Anim_Len = 0;
  Player_Rotition_mode Technique_Rotation = Player_Rotition_mode::none;
  Technique_Type Type = Technique_Type::Idl;
  /// The ball's centre at the contact, from the feet of a player of scale 1.
  engine::Vec3 actionPoint{0};
};

/// Its node stands at the technique's action point.
class TechniqueObject final : public engine::Component {
 public:
  explicit TechniqueObject(TechniqueData data) : Data(std::move(data)) {}

  TechniqueData Data;
};

/// A stand-in for the acting player, shared by both sides: every placement overwrites the last one.
class TechniqueController final : public engine::Component {
 public:
  static inline TechniqueController* Ins = nullptr;

  static TechniqueController& Create(engine::Node& parent);

  /// The last one of that name, or null.
  const TechniqueObject* GetTechnique(std::string_view name) const;
  /// Like `GetTechnique`, for a name that the set must hold.
  const TechniqueObject& Require(std::string_view name) const;
  float GetTechniqueYSyncedWithPlayer(std::string_view name, engine::Vec3 scale) const;

  /// Takes the player's size and goes to the origin, so that action points are measured for him.
  void FitTo(const engine::Node& player);
  /// Turns to `heading` and moves so that the technique's action point lies on `target`.
  void Place(const TechniqueObject& technique, float heading, engine::Vec3 target);
  /// Moves so that `action_point` comes to lie on `target`; returns the new place on the floor.
  engine::Vec3 GetPosWithAngl(engine::Vec3 action_point, engine::Vec3 target);
  void SetToTransform(const engine::Node& other);

  std::vector<TechniqueObject*> AllTechnique;

 protected:
  void Awake() override;
};

}  // namespace match
