/// Triangles in main memory, and the simple shapes that scenery builds in code.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// An axis-aligned box, empty until a point is added.
struct Aabb {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point);
  void Add(const Aabb& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extent() const { return (max - min) * 0.5f; }
  Aabb Transformed(const Mat4& matrix) const;
};

/// Texture coordinates run from the picture's bottom left corner.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv0{0};
  Vec2 uv1{-1};
  glm::u8vec4 color{255};
  glm::u8vec4 joints{0};
  Vec4 weights{1, 0, 0, 0};
};

/// Some of a mesh's indices, in a row.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

/// A front face runs clockwise on the screen. A mesh is not changed once it has been drawn.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Aabb bounds;

  void MeasureBounds();

  /// A unit square in the xy plane, seen from -z.
  static std::shared_ptr<const Mesh> Quad();
  /// A sphere one unit across, textured by longitude and latitude.
  static std::shared_ptr<const Mesh> Sphere();
};

}  // namespace engine
