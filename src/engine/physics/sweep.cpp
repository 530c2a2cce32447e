#include "engine/physics/sweep.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// Gaps below this count as touching; it also bounds the work spent on a grazing pass.
constexpr float kTouchGap = 0.001f;

Vec3 NearestPoint(Vec3 local, Vec3 half_size) { return glm::clamp(local, -half_size, half_size); }

/// The way out for a centre that lies inside the box: through the nearest face.
Vec3 NearestFaceNormal(Vec3 local, Vec3 half_size) {
  const Vec3 depth = half_size - glm::abs(local);
  const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
  Vec3 normal{0};
  normal[axis] = local[axis] < 0 ? -1.0f : 1.0f;
  return normal;
}

SweepHit HitOnBox(float time, Vec3 local, const OrientedBox& box, Vec3 box_velocity) {
  const Vec3 nearest = NearestPoint(local, box.half_size);
  const Vec3 normal =
      local == nearest ? NearestFaceNormal(local, box.half_size) : glm::normalize(local - nearest);
  return {time, box.center + box_velocity * time + box.rotation * nearest, box.rotation * normal};
}

}  // namespace

std::optional<SweepHit> SweepFloor(const Parabola& path, float radius, float floor_height, float duration) {
  const float gap = std::max(path.origin.y - radius - floor_height, 0.0f);
  const float climb = path.velocity.y;
  const float pull = path.acceleration.y;
  const float impact_speed = std::sqrt(climb * climb - 2 * pull * gap);
  // Each form of the root is the one that subtracts no near-equal numbers.
  const float time = climb < 0 ? 2 * gap / (impact_speed - climb) : (climb + impact_speed) / -pull;
  if (!(time >= 0 && time <= duration)) return std::nullopt;
  const Vec3 center = path.At(time);
  return SweepHit{time, {center.x, floor_height, center.z}, {0, 1, 0}};
}

std::optional<SweepHit> SweepBox(const Parabola& path, float radius, const OrientedBox& box,
                                 Vec3 box_velocity, float duration) {
  const Quat to_box = glm::conjugate(box.rotation);
  const Parabola local{to_box * (path.origin - box.center), to_box * (path.velocity - box_velocity),
                       to_box * path.acceleration};
  const float top_speed = std::max(glm::length(local.velocity), glm::length(local.VelocityAt(duration)));
  // The sphere needs at least gap / top_speed to close a gap, so no step can jump over the box.
  for (float time = 0; time <= duration;) {
    const Vec3 center = local.At(time);
    const float gap = glm::distance(center, NearestPoint(center, box.half_size)) - radius;
    if (gap < kTouchGap) return HitOnBox(time, center, box, box_velocity);
    time += gap / top_speed;
  }
  return std::nullopt;
}

float DistanceToBox(Vec3 point, const OrientedBox& box) {
  const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
  return glm::distance(local, NearestPoint(local, box.half_size));
}

}  // namespace engine
