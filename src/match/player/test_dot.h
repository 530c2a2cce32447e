/// Sorts a move's target into one of eight directions around a player.
#pragma once

#include "engine/scene/node.h"

namespace match {

enum class Direction8Digit { left, right, front, back, frontRight, frontLeft, backRight, backLeft };

class testDot final : public engine::Component {
 public:
  /// The direction whose anchor lies nearest to the target, height aside; the first one wins a tie.
  Direction8Digit CheckDirectV2(engine::Vec3 target) const;
};

}  // namespace match
