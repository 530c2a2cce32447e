/// The tagged obstacles that a sphere body meets: floors, boxes and triggers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/sweep.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// Joins the colliders and the bodies on and below its node.
class PhysicsSpace final : public Component {
 public:
  /// Those that are switched on now.
  const std::vector<Ref<Collider>>& Colliders() const { return colliders_; }

 private:
  friend class Collider;
  std::vector<Ref<Collider>> colliders_;
};

/// Takes part while it is enabled and its node is active. It is known by its node's tag.
class Collider : public Component {
 public:
  /// The first touch of a sphere on `path` within the last `duration` seconds of this fixed step.
  virtual std::optional<SweepHit> Sweep(const Parabola& path, float radius, float duration) const = 0;
  /// Whether a sphere that has touched it has still to come clear before it can touch it anew.
  virtual bool Holds(Vec3 center, float radius) const = 0;
  virtual std::string_view TagAt(Vec3 point) const;

  /// A trigger reports the sphere's entry and lets it pass.
  bool is_trigger = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<PhysicsSpace> space_;
};

/// A level plane without an edge, at its node's height.
class FloorCollider final : public Collider {
 public:
  /// Gives a rectangle of world (x, z) a tag of its own; the first zone that holds a point counts.
  void AddZone(std::string tag, Bounds area) { zones_.push_back({std::move(tag), area}); }

  std::optional<SweepHit> Sweep(const Parabola& path, float radius, float duration) const override;
  bool Holds(Vec3 /*center*/, float /*radius*/) const override { return false; }
  std::string_view TagAt(Vec3 point) const override;

 private:
  struct Zone {
    std::string tag;
    Bounds area;
  };
  std::vector<Zone> zones_;
};

/// A box that moves, turns and scales with its node.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0)) : size_(size), center_(center) {}

  std::optional<SweepHit> Sweep(const Parabola& path, float radius, float duration) const override;
  bool Holds(Vec3 center, float radius) const override;

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  OrientedBox Pose() const;

  Vec3 size_;
  Vec3 center_;
  /// Where it was at the last fixed step; empty until the first one after it was switched on.
  std::optional<OrientedBox> box_;
  Vec3 velocity_{0};
};

}  // namespace engine
