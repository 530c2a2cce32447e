/*
 * Rebuilds the joint matrices, limb boxes and world bounds from the animator's pose on each
 * Collect; it draws nothing itself, and the getters return what the last call left.
 */
#include "engine/render/figure/skeleton.h"

#include "engine/animation/animator.h"

namespace engine {
namespace {

/// For the vertices that no one joint holds.
constexpr float kBoundsMargin = 0.25f;

}  // namespace

void Skeleton::Collect(DrawList& /*list*/, const Mat4& world) {
  animator_.PlaceMounts();
  joints_.clear();
  limbs_.clear();
  bounds_ = {};
  for (const Joint& joint : animator_.model().joints) {
    const Mat4 bone = world * animator_.pose().Matrix(joint.node);
    joints_.push_back(bone * joint.inverse_bind);
    bounds_.Add(bone[3]);
    // The joint's matrix is already stored, so joints_ keeps the model's joint order, while limbs_
    // skips joints without flesh.
    if (joint.flesh.Empty()) continue;
    const Vec3 extent = joint.flesh.Extent();
    limbs_.push_back({bone * Vec4(joint.flesh.Center(), 1),
                      glm::mat3(bone[0] * extent.x, bone[1] * extent.y, bone[2] * extent.z)});
    bounds_.Add(joint.flesh.Transformed(bone));
  }
  bounds_ = {bounds_.min - kBoundsMargin, bounds_.max + kBoundsMargin};
}

}  // namespace engine
