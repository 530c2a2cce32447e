/// Carries the match ball through the serve animations, so that it sits in the server's hands.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace match {

class Ball;

class AnimatedBall final : public engine::Component {
 public:
  static inline AnimatedBall* ins = nullptr;

  static AnimatedBall& Create(engine::Node& parent, Ball& ball);

  void setAnimSpeed(float speed);
  /// Takes the server's place and size, holds the match ball and plays the state of that name.
  void Sync(const engine::Node& server, std::string_view animation);
  void Stop();

  /// Where the ball is in the animation.
  engine::Node* FakeBallPoint = nullptr;
  /// The match ball follows `FakeBallPoint`.
  bool active = false;

 protected:
  void Awake() override { Publish(ins); }
  void LateUpdate() override;

 private:
  engine::Animator* animator_ = nullptr;
  Ball* ball_ = nullptr;
};

}  // namespace match
