/// The target on the floor that shows where the user's serve or spike would go.
#pragma once

#include "engine/scene/node.h"

namespace match {

/// The controller moves its node; it shows itself while the user has such a shot charged.
class AimMarker final : public engine::Component {
 public:
  static AimMarker& Create(engine::Node& parent);

 protected:
  void LateUpdate() override;

 private:
  engine::Node* target_ = nullptr;
};

}  // namespace match
