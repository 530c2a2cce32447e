/// Turns a player's head towards a point, on top of whatever animation plays.
#pragma once

#include "engine/animation/animator.h"

namespace match {

class IKManager final : public engine::Component {
 public:
  /// Weight 0, with which a player starts, leaves the head alone.
  void Set(float look_weight, engine::Vec3 target) {
    node().Get<engine::Animator>()->SetLookAt(look_weight, target);
  }
};

}  // namespace match
