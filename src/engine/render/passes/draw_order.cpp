#include "engine/render/passes/draw_order.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

/// A see-through mesh that reaches no higher is paint on the floor, and lies under the shadows.
constexpr float kFloorPaintHeight = 0.05f;

DrawLayer LayerOf(BlendMode blend, bool on_floor) {
  if (blend == BlendMode::Opaque || blend == BlendMode::Cutout) return DrawLayer::Solid;
  if (on_floor) return DrawLayer::Floor;
  return blend == BlendMode::Additive ? DrawLayer::Glow : DrawLayer::SeeThrough;
}

DrawLayer LayerOf(const MeshDraw& draw) {
  return LayerOf(draw.material->blend, draw.bounds.max.y < kFloorPaintHeight);
}
DrawLayer LayerOf(const SpriteDraw& draw) { return LayerOf(draw.blend, draw.decal); }

float Depth(const DrawList& list, Vec3 point) {
  return glm::dot(point - Vec3(list.camera_placement[3]), Vec3(list.camera_placement[2]));
}

/// Large solids go first. A software renderer shades the hall and the floor, most of the picture's pixels,
/// while this thread is still setting up the figures' many vertices; drawing the small ones first, for the
/// parts of the hall that they hide, left its threads waiting for the larger share of the frame.
std::pair<DrawLayer, float> SortKey(const DrawList& list, const MeshDraw& draw) {
  const DrawLayer layer = LayerOf(draw);
  if (layer == DrawLayer::Solid) return {layer, -glm::length(draw.bounds.Extent())};
  return {layer, layer == DrawLayer::Floor ? draw.bounds.max.y : -Depth(list, draw.bounds.Center())};
}

/// Where the order does not show, sprites are grouped by texture; solid ones go by their order first.
std::tuple<DrawLayer, float, std::uint64_t> SortKey(const DrawList& list, const SpriteDraw& draw) {
  const DrawLayer layer = LayerOf(draw);
  float rank = 0;
  if (layer == DrawLayer::Floor || layer == DrawLayer::Solid) rank = static_cast<float>(draw.order);
  if (layer == DrawLayer::SeeThrough)
    rank = -Depth(list, (draw.quad.corners[0] + draw.quad.corners[3]) / 2.0f);
  return {layer, rank, (*draw.image)->Id()};
}

template <class Draw>
void Sort(const DrawList& list, std::vector<Draw>& draws) {
  std::vector<std::pair<decltype(SortKey(list, draws[0])), size_t>> keys;
  keys.reserve(draws.size());
  for (const Draw& draw : draws) keys.emplace_back(SortKey(list, draw), keys.size());
  std::sort(keys.begin(), keys.end());
  std::vector<Draw> sorted;
  sorted.reserve(draws.size());
  for (const auto& [key, index] : keys) sorted.push_back(std::move(draws[index]));
  draws = std::move(sorted);
}

template <class Draw>
std::span<const Draw> In(const std::vector<Draw>& draws, DrawLayer layer) {
  const auto first =
      std::partition_point(draws.begin(), draws.end(), [=](const Draw& d) { return LayerOf(d) < layer; });
  return {first,
          std::partition_point(first, draws.end(), [=](const Draw& d) { return LayerOf(d) == layer; })};
}

}  // namespace

void CullAndSort(DrawList& list) {
  std::erase_if(list.meshes, [&](const MeshDraw& draw) { return !list.Sees(draw.bounds); });
  Sort(list, list.meshes);
  Sort(list, list.sprites);
}

std::span<const MeshDraw> MeshesIn(const DrawList& list, DrawLayer layer) { return In(list.meshes, layer); }

std::span<const SpriteDraw> SpritesIn(const DrawList& list, DrawLayer layer) {
  return In(list.sprites, layer);
}

}  // namespace engine
