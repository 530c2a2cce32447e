/// Where a sphere in ballistic flight first touches a floor or a box.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// Motion under constant acceleration. It is evaluated, never integrated, so it cannot drift.
struct Parabola {
  Vec3 origin{0};
  Vec3 velocity{0};
  Vec3 acceleration{0};

  Vec3 At(float time) const { return origin + (velocity + acceleration * (time / 2)) * time; }
  Vec3 VelocityAt(float time) const { return velocity + acceleration * time; }

  /// The same motion with its clock restarted at `time`.
  Parabola From(float time) const { return {At(time), VelocityAt(time), acceleration}; }
};

struct OrientedBox {
  Vec3 center{0};
  Quat rotation = kNoRotation;
  Vec3 half_size{0};
};

struct SweepHit {
  float time = 0;
  Vec3 point{0};   ///< On the obstacle's surface.
  Vec3 normal{0};  ///< From the obstacle towards the sphere's centre.
};

/// First moment within `duration` at which the sphere comes down on the plane y = `floor_height`.
std::optional<SweepHit> SweepFloor(const Parabola& path, float radius, float floor_height, float duration);

/// First moment within `duration` at which the sphere touches a box drifting at `box_velocity`.
/// A sphere that starts in touch hits at time 0.
std::optional<SweepHit> SweepBox(const Parabola& path, float radius, const OrientedBox& box,
                                 Vec3 box_velocity, float duration);

/// Distance from the point to the box; 0 inside it.
float DistanceToBox(Vec3 point, const OrientedBox& box);

}  // namespace engine
