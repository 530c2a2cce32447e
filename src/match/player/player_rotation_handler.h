/// Turns a player after the ball while his facing is free.
#pragma once

#include "engine/scene/node.h"

namespace match {

class PlayerHandler;

/// The heading of a direction, within [0, 360).
float HeadingOf(engine::Vec3 direction);

class PlayerRotationHandler final : public engine::Component {
 public:
  PlayerRotationHandler(PlayerHandler& player, const engine::Node& target)
      : player_(player), target_(target) {}

  /// Switching off stops a turn in progress.
  void Activation(bool status);

 protected:
  void Update() override;

 private:
  /// The plain difference of the two headings: 359 against 1 is 358.
  float HeadingGap() const;
  engine::Task Turn();
  void TurnOneFrame();

  PlayerHandler& player_;
  const engine::Node& target_;
  bool active_ = false;
  engine::TaskHandle turn_;
};

}  // namespace match
