/*
 * Walks the tree below a camera's subject and lets the enabled drawables it meets add their meshes
 * and sprites. `Gather` sets the matrices, quality and clipping planes before the walk, because
 * `Collect` may read them and `AddSprite` culls against them. Bounds and placements are all in the
 * subject's space.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kHighQuality = 2;

/// A stage is drawn by its own cameras alone. `Stage` is final, so its type alone tells it, without a cast.
bool IsStage(const Node& node) {
  return std::any_of(node.Components().begin(), node.Components().end(), [](const auto& component) {
    const Component& part = *component;
    return typeid(part) == typeid(Stage);
  });
}

}  // namespace

bool DrawList::HighQuality(const World& world) { return world.display().quality_level >= kHighQuality; }

void DrawList::Gather(const Camera& camera, glm::ivec2 pixels) {
  const Mat4 projection =
      camera.ProjectionMatrix(static_cast<float>(pixels.x) / static_cast<float>(pixels.y));
  view = camera.ViewMatrix();
  view_projection = projection * view;
  focal_pixels = projection[1][1] * static_cast<float>(pixels.y) / 2;
  camera_placement = glm::inverse(view);
  high_quality = HighQuality(camera.world());
  const Mat4 rows = glm::transpose(view_projection);
  // A point in the picture has w + x >= 0 and w - x >= 0, and likewise for y, which gives the
  // left, right, bottom and top planes. The last one is the near plane; nothing is culled for
  // being too far.
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
  // Unit normals turn the dot products in `Sees` into distances that can be compared with a
  // radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
  meshes.clear();
  sprites.clear();
  GatherChildren(camera.Subject(), Mat4(1));
}

void DrawList::GatherChildren(const Node& parent, const Mat4& parent_world) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Node& child = parent.Child(i);
    // The node's own switch is enough, as an inactive ancestor has already ended the walk.
    if (!child.ActiveSelf() || IsStage(child)) continue;
    const Mat4 world = parent_world * child.LocalMatrix();
    bool children_done = false;
    for (const auto& component : child.Components()) {
      if (!component->Draws() || !component->Enabled()) continue;
      // The cast relies on `Draws()` being true for a `Drawable` alone, whose constructor sets
      // `draws_`.
      auto* drawable = static_cast<Drawable*>(component.get());
      drawable->Collect(*this, world);
      children_done |= drawable->CollectsChildren();
    }
    if (!children_done) GatherChildren(child, world);
  }
}

bool DrawList::Sees(const Aabb& bounds) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
    return glm::dot(plane, Vec4(bounds.Center(), 1)) >= -glm::dot(glm::abs(Vec3(plane)), bounds.Extent());
  });
}

bool DrawList::Sees(Vec3 center, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

float DrawList::PixelsPerMetre(const Aabb& bounds) const {
  // Measured to the near side of a sphere around the box: a centre 10 m deep with an extent of
  // length 1 and 1080 `focal_pixels` gives 1080 / 9 = 120.
  const float depth = glm::dot(bounds.Center() - Vec3(camera_placement[3]), Vec3(camera_placement[2])) -
                      glm::length(bounds.Extent());
  return depth > 0 ? focal_pixels / depth : std::numeric_limits<float>::infinity();
}

void DrawList::AddSprite(const Material& material, Color color, Vec3 center, Vec3 right, Vec3 up, bool decal,
                         int order) {
  if (color.a <= 0 || !Sees(center, glm::length(right) + glm::length(up))) return;
  const SpriteQuad quad{{center - right - up, center + right - up, center - right + up, center + right + up},
                        Vec4(material.tiling, material.offset),
                        color,
                        color};
  // The list keeps a pointer to the material's texture, so the material must outlive the drawing
  // of this list.
  sprites.push_back({quad, &material.main_texture, material.blend, decal, order});
}

}  // namespace engine
