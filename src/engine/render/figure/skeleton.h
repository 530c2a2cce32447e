/// The whole pose of a skinned model, worked out for the frames in which it is drawn.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Animator;

class Skeleton final : public Drawable {
 public:
  /// A part of the body as a box around its bone: the centre and the three half sides, in the world.
  struct Limb {
    Vec3 center;
    glm::mat3 axes;
  };

  /// The animator is on the same node.
  explicit Skeleton(Animator& animator) : animator_(animator) {}

  void Collect(DrawList& list, const Mat4& world) override;

  /// For each joint, from the mesh as it was bound to the world.
  std::span<const Mat4> Joints() const { return joints_; }
  std::span<const Limb> Limbs() const { return limbs_; }
  const Aabb& WorldBounds() const { return bounds_; }

 private:
  Animator& animator_;
  std::vector<Mat4> joints_;
  std::vector<Limb> limbs_;
  Aabb bounds_;
};

}  // namespace engine
