/// Vectors and rotations in the game's frame: left-handed, y up, z forward, angles in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Roll about z, then pitch about x (positive looks down), then heading about y (90 looks along +x).
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each within [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z along `forward` without roll; no rotation for a zero vector.
Quat LookRotation(Vec3 forward);
/// An angle within [0, 360).
float NormalizeAngle(float degrees);
/// The shortest turn from one angle to another, within (-180, 180].
float DeltaAngle(float from, float to);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
/// `part / whole` within [0, 1]; 0 when there is no whole.
float Fraction(float part, float whole);

/// An axis-aligned rectangle, y up.
struct Bounds {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Bounds Intersection(const Bounds& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Bounds Grown(float by) const { return {min - by, max + by}; }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
