/*
 * Works out where a node is in the world by recursing up the parent chain on each call, so a
 * change to an ancestor shows in the next read. Points go outwards through scale, rotation and
 * offset, and the inverse undoes these in the opposite order, parent first. Sizes recurse too: an
 * axis whose anchors are apart takes that share of the parent's size and adds size_delta.
 */
#include "engine/scene/node.h"

namespace engine {

Vec3 Node::Position() const { return parent_ ? parent_->TransformPoint(LocalPosition()) : offset_; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
  // The conjugate is the inverse of a unit quaternion alone, so the rotations up the chain must
  // stay normalized.
  rotation_ = parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 Node::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Node::LookAt(Vec3 point) {
  const Vec3 direction = point - Position();
  // A point at the node's own position gives no direction, so the rotation stays as it was.
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Mat4 Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::TransformPoint(Vec3 local) const {
  const Vec3 in_parent = LocalPosition() + rotation_ * (scale_ * local);
  return parent_ ? parent_->TransformPoint(in_parent) : in_parent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(rotation_) * (in_parent - LocalPosition());
  // A scale of 0 flattens the axis and its coordinate cannot be recovered, so it becomes 0 instead
  // of a division by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

Vec2 Node::AnchorOrigin() const {
  if (!parent_) return Vec2(0);
  const Vec2 anchor = frame_.anchor_min + (frame_.anchor_max - frame_.anchor_min) * frame_.pivot;
  const Vec2 from_pivot = anchor - parent_->frame_.pivot;
  // A zero share needs no size, which spares the walk up the parents.
  return from_pivot == Vec2(0) ? from_pivot : from_pivot * parent_->Size();
}

Vec2 Node::Size() const {
  const Vec2 span = frame_.anchor_max - frame_.anchor_min;
  return !parent_ || span == Vec2(0) ? frame_.size_delta : frame_.size_delta + span * parent_->Size();
}

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Node::SetWidth(float width) {
  frame_.sizing[0] = Sizing::Fixed;
  Resize(0, width);
}

void Node::SetHeight(float height) {
  frame_.sizing[1] = Sizing::Fixed;
  Resize(1, height);
}

void Node::Resize(int axis, float length) {
  const float span = frame_.anchor_max[axis] - frame_.anchor_min[axis];
  // Solves Size() for size_delta: under a parent 200 wide with a span of 0.5, a length of 150
  // stores 50, and Size() gives 50 + 100 again.
  frame_.size_delta[axis] = parent_ && span != 0 ? length - span * parent_->Size()[axis] : length;
}

Bounds Node::LocalBounds() const {
  const Vec2 size = Size();
  return {-frame_.pivot * size, (1.0f - frame_.pivot) * size};
}

Bounds Node::CanvasBounds() const {
  const Bounds local = LocalBounds();
  const Vec2 a = TransformPoint(Vec3(local.min, 0));
  const Vec2 b = TransformPoint(Vec3(local.max, 0));
  // A negative scale or a half turn swaps the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
