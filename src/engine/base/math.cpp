/*
 * Converts between angles in degrees, quaternions and matrices, with small helpers for angles and
 * movement. `FromEuler` sets the turning order that `ToEuler` undoes and `LookRotation` builds on.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kPole = 1e-4f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // `m[2]` is where +z ends up, and `level` is its horizontal length. A pitch of 90 turns +z to
  // (0, -1, 0), so `level` is about 0 and the heading must come from `m[0]`.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, heading and roll are one turn: it is given to the heading.
  const float heading = level > kPole ? std::atan2(m[2].x, m[2].z) : std::atan2(-m[0].z, m[0].x);
  const float roll = level > kPole ? std::atan2(m[0].y, m[1].y) : 0.0f;
  return {NormalizeAngle(glm::degrees(pitch)), NormalizeAngle(glm::degrees(heading)),
          NormalizeAngle(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward) {
  if (forward == Vec3(0)) return kNoRotation;
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

float NormalizeAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // For a tiny negative angle, adding 360 can round to exactly 360, which must read as 0.
  return wrapped >= 360 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20.
  const float delta = NormalizeAngle(to - from);
  return delta > 180 ? delta - 360 : delta;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
  const float distance = glm::distance(from, to);
  if (distance <= max_distance || distance == 0) return to;
  return from + (to - from) * (max_distance / distance);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

float Fraction(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine
