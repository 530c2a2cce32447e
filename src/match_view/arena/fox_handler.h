/// The mascot, who walks, dances and idles beside the court.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace screens {

/// It shares its node with the figure's `Animator`.
class FoxHandler final : public engine::Component {
 public:
  FoxHandler(engine::Node& point1, engine::Node& point2) : Point1(&point1), Point2(&point2) {}

  /// The two ends of its walk.
  engine::Node* Point1;
  engine::Node* Point2;
  engine::Vec3 LookTarget{0};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task Cycle();
  engine::Task Walk();
  engine::Task Perform(const char* kind, int variants);

  engine::Animator* animator_ = nullptr;
};

}  // namespace screens
