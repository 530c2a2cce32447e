/// The marker on the net line around which the blocking side's three blockers gather; both sides share it.
#pragma once

#include "engine/scene/node.h"

namespace match {

struct CourtLayout;

class BLKPos final : public engine::Component {
 public:
  static inline BLKPos* ins = nullptr;

  static BLKPos& Create(engine::Node& parent, const CourtLayout& layout);

  /// Moves along the net to `z` and turns to the blocking half's heading.
  void Sync(float heading, float z);
  /// Whether the block stands in front of a hitter at `pos`.
  bool inMyFront(engine::Vec3 pos) const;

  engine::Node* Cpos = nullptr;
  engine::Node* Lpos = nullptr;
  engine::Node* Rpos = nullptr;

 protected:
  void Awake() override { Publish(ins); }
};

}  // namespace match
