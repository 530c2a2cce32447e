/*
 * Solves the drag-free parabola of a flight for its landing point, its duration or its launch
 * speed. The functions keep no state, and the sign of gravity does not affect their results.
 */
#include "match/ball/ballistics.h"

#include <cmath>

namespace match {

using engine::Vec3;

bool IsNoFallPos(Vec3 point) {
  constexpr float kSquaredTolerance = 1e-10f;
  return glm::dot(point - kNoFallPos, point - kNoFallPos) < kSquaredTolerance;
}

Vec3 FindFallPos(float v0, float y, float alpha, Vec3 start_pos, engine::Quat start_rot, float gravity) {
  if (v0 <= 0) return kNoFallPos;
  const float cosine = std::cos(glm::radians(alpha));
  const float curvature = std::abs(gravity) / (2 * v0 * v0 * cosine * cosine);
  const float slope = std::tan(glm::radians(alpha));
  const float root = std::sqrt(4 * curvature * (start_pos.y - y) + slope * slope);
  // The root is undefined when `y` lies above the top of the flight. Otherwise adding it below
  // picks the farther crossing, on the way down.
  if (std::isnan(root)) return kNoFallPos;
  const float range = (slope + root) / (2 * curvature);
  const float heading = glm::radians(engine::ToEuler(start_rot).y);
  return {start_pos.x + range * std::sin(heading), y, start_pos.z + range * std::cos(heading)};
}

float ReturnTime(float alpha, float v0, float y0, float y, float gravity) {
  const float climb = v0 * std::sin(glm::radians(alpha));
  const float half_pull = -std::abs(gravity) / 2;
  // The divisor is negative, so subtracting the root gives the later crossing: climb 5 at gravity
  // -10 returns to its starting height after 1 second.
  return (-climb - std::sqrt(climb * climb - 4 * half_pull * (y0 - y))) / (2 * half_pull);
}

float LaunchSpeed(Vec3 start, Vec3 target, float alpha, float gravity) {
  const float distance = HorizontalDistance(start, target);
  const float cosine = std::cos(glm::radians(alpha));
  // How far the straight launch line passes above the target; at zero the division makes the speed
  // infinite.
  const float drop = start.y + distance * std::tan(glm::radians(alpha)) - target.y;
  return std::sqrt(std::abs(distance * distance * gravity / (-2 * cosine * cosine * drop)));
}

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace match
