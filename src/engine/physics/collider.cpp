/*
 * Enters colliders in their physics space while they are enabled and answers a sphere body's
 * sweeps, hold tests and tag lookups. A box answers from the pose and velocity that its last fixed
 * step recorded, while a floor reads its node's height anew. Before its first step a box meets
 * nothing.
 */
#include "engine/physics/collider.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// How far a sphere must come clear of a box before it can touch it again.
constexpr float kReleaseGap = 0.005f;

}  // namespace

std::string_view Collider::TagAt(Vec3 /*point*/) const { return node().Tag(); }

void Collider::OnEnable() {
  space_ = node().GetInParent<PhysicsSpace>();
  if (space_) space_->colliders_.emplace_back(this);
}

void Collider::OnDisable() {
  if (!space_) return;
  std::erase_if(space_->colliders_, [this](const Collider* listed) { return !listed || listed == this; });
}

std::optional<SweepHit> FloorCollider::Sweep(const Parabola& path, float radius, float duration) const {
  return SweepFloor(path, radius, node().Position().y, duration);
}

std::string_view FloorCollider::TagAt(Vec3 point) const {
  for (const Zone& zone : zones_) {
    if (zone.area.Contains({point.x, point.z})) return zone.tag;
  }
  return Collider::TagAt(point);
}

std::optional<SweepHit> BoxCollider::Sweep(const Parabola& path, float radius, float duration) const {
  if (!box_) return std::nullopt;
  OrientedBox start = *box_;
  // The recorded pose is that of the step's end, so the box is wound back: at 2 m/s with 0.01 s
  // left, it starts 0.02 m behind.
  start.center -= velocity_ * duration;
  return SweepBox(path, radius, start, velocity_, duration);
}

bool BoxCollider::Holds(Vec3 center, float radius) const {
  return IsRunning() && box_ && DistanceToBox(center, *box_) < radius + kReleaseGap;
}

void BoxCollider::OnEnable() {
  Collider::OnEnable();
  // Without this, a move made while switched off would count as speed in the next step.
  box_.reset();
}

void BoxCollider::FixedUpdate() {
  const OrientedBox pose = Pose();
  velocity_ = box_ ? (pose.center - box_->center) / World::kFixedDeltaTime : Vec3(0);
  box_ = pose;
}

OrientedBox BoxCollider::Pose() const {
  return {node().TransformPoint(center_), node().Rotation(), glm::abs(node().Scale() * size_) * 0.5f};
}

}  // namespace engine
