/// The pose of a model's nodes, worked out only for those that are asked for and their ancestors.
#pragma once

#include <vector>

#include "engine/animation/playback.h"

namespace engine {

class Pose {
 public:
  Pose(const Model& model, const Playback& playback);

  LocalPose Local(int node) const;
  /// In model space.
  const Mat4& Matrix(int node);

  /// Turns `node` so that the way it faces at rest, +z, points at `point` (in model space).
  void LookAt(int node, float weight, Vec3 point);

 private:
  struct Cached {
    Mat4 matrix{1};
    uint64_t revision = 0;
  };

  Mat4 Looking(const Mat4& matrix) const;

  const Model& model_;
  const Playback& playback_;
  std::vector<Cached> cache_;
  int look_node_ = -1;
  float look_weight_ = 0;
  Vec3 look_point_{0};
  uint64_t look_revision_ = 0;
};

}  // namespace engine
