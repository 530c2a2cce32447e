/*
 * Builds grid-shaped meshes and works out bounding boxes. Grid calls a placing function for each
 * point and measures the bounds last; Quad and Sphere each build theirs at the first call and then
 * share that one mesh.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr uint32_t kSphereColumns = 24;
constexpr uint32_t kSphereRows = 16;

/// A grid whose u runs to the right and v upwards as seen from its front.
template <typename Place>
std::shared_ptr<const Mesh> Grid(uint32_t columns, uint32_t rows, Place place) {
  auto mesh = std::make_shared<Mesh>();
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      mesh->vertices.push_back(place(Vec2(column, row) / Vec2(columns, rows)));
      if (row == rows || column == columns) continue;
      const uint32_t low = row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      // With one column, the first cell has low 0 and high 2 and gives 0, 2, 3 and 0, 3, 1, both
      // clockwise from the front.
      mesh->indices.insert(mesh->indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
  mesh->MeasureBounds();
  return mesh;
}

}  // namespace

void Aabb::Add(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Aabb Aabb::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 centre = matrix * Vec4(Center(), 1);
  Vec3 extent(0);
  // Absolute values make the box enclose the turned one: a quarter turn about z takes half sides
  // 1, 2, 3 to 2, 1, 3.
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * Extent()[axis];
  return {centre - extent, centre + extent};
}

void Mesh::MeasureBounds() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
}

std::shared_ptr<const Mesh> Mesh::Quad() {
  static const auto quad = Grid(1, 1, [](Vec2 uv) {
    return Vertex{.position = {uv - 0.5f, 0}, .normal = {0, 0, -1}, .uv0 = uv};
  });
  return quad;
}

std::shared_ptr<const Mesh> Mesh::Sphere() {
  static const auto sphere = Grid(kSphereColumns, kSphereRows, [](Vec2 uv) {
    // The first and last columns meet at the same place but keep u 0 and 1, so the picture does
    // not run backwards across the seam.
    const float around = uv.x * 2 * std::numbers::pi_v<float>;
    const float up = (uv.y - 0.5f) * std::numbers::pi_v<float>;
    const Vec3 normal(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around));
    return Vertex{.position = normal * 0.5f, .normal = normal, .uv0 = uv};
  });
  return sphere;
}

}  // namespace engine
