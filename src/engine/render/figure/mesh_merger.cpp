#include "engine/render/figure/mesh_merger.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kNumber = "_Number";
constexpr int kAtlasWidth = 1024;
constexpr int kSmallestCell = 16;
constexpr int kLargestCell = 512;
/// Texels kept clear of a cell's edge, so that its neighbours do not bleed in.
constexpr float kInset = 1;

/// What the atlas holds of a material: its number is laid on later, by the second texture coordinates.
Material Painted(Material material) {
  material.SetTexture(kNumber, nullptr);
  material.unlit = true;
  material.sheen = false;
  material.double_sided = true;
  return material;
}

glm::ivec2 CellSize(const Material& material) {
  glm::ivec2 size(kSmallestCell);
  const auto fit = [&](const ImagePtr& picture) {
    if (picture) size = glm::max(size, {picture->Width(), picture->Height()});
  };
  fit(material.main_texture);
  for (const ImagePtr& overlay : material.ShownOverlays()) fit(overlay);
  return glm::min(size, kLargestCell);
}

size_t CellFor(Atlas& atlas, const Material& material) {
  const auto same = std::find_if(atlas.cells.begin(), atlas.cells.end(),
                                 [&](const Atlas::Cell& cell) { return cell.material == material; });
  if (same != atlas.cells.end()) return static_cast<size_t>(same - atlas.cells.begin());
  atlas.cells.push_back({.material = material, .size = CellSize(material)});
  return atlas.cells.size() - 1;
}

/// Largest first, each cell at the lowest place where it fits on what is already there.
void Pack(Atlas& atlas) {
  std::vector<Atlas::Cell*> by_size;
  for (Atlas::Cell& cell : atlas.cells) by_size.push_back(&cell);
  std::stable_sort(by_size.begin(), by_size.end(), [](auto* a, auto* b) { return a->size.x > b->size.x; });
  std::vector<int> skyline(kAtlasWidth, 0);
  for (Atlas::Cell* cell : by_size) {
    cell->corner.y = std::numeric_limits<int>::max();
    for (int x = 0; x + cell->size.x <= kAtlasWidth; x += cell->size.x) {
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cell->size.x);
      if (y < cell->corner.y) cell->corner = {x, y};
    }
    std::fill_n(skyline.begin() + cell->corner.x, cell->size.x, cell->corner.y + cell->size.y);
    atlas.size = glm::max(atlas.size, cell->corner + cell->size);
  }
}

Vec2 IntoCell(Vec2 uv, const Atlas::Cell& cell, const Atlas& atlas) {
  const Vec2 texel = glm::clamp(uv * Vec2(cell.size), Vec2(kInset), Vec2(cell.size) - kInset);
  return (Vec2(cell.corner) + texel) / Vec2(atlas.size);
}

/// Appends a part and returns its vertices. Back faces become faces of their own.
std::span<Vertex> Append(Mesh& merged, const Mesh& part, bool double_sided) {
  const size_t first = merged.vertices.size();
  for (int side = 0; side < (double_sided ? 2 : 1); ++side) {
    const auto base = static_cast<uint32_t>(merged.vertices.size());
    const auto first_index = static_cast<std::ptrdiff_t>(merged.indices.size());
    for (const uint32_t index : part.indices) merged.indices.push_back(base + index);
    for (Vertex vertex : part.vertices) {
      if (side == 1) vertex.normal = -vertex.normal;
      merged.vertices.push_back(vertex);
    }
    if (side == 1) std::reverse(merged.indices.begin() + first_index, merged.indices.end());
  }
  return std::span(merged.vertices).subspan(first);
}

}  // namespace

void MeshMerger::Collect(DrawList& list, const Mat4& world) {
  const auto first = static_cast<std::ptrdiff_t>(list.meshes.size());
  list.GatherChildren(node(), world);
  const auto opaque =
      std::stable_partition(list.meshes.begin() + first, list.meshes.end(),
                            [](const MeshDraw& draw) { return draw.material->blend != BlendMode::Opaque; });
  const std::span<const MeshDraw> draws(opaque, list.meshes.end());
  if (draws.empty()) return;

  const auto skinned =
      std::find_if(draws.begin(), draws.end(), [](const MeshDraw& draw) { return !draw.joints.empty(); });
  joints_.clear();
  if (skinned != draws.end()) joints_.assign(skinned->joints.begin(), skinned->joints.end());
  if (!StillHolds(draws)) Merge(draws, joints_.size());
  Aabb bounds;
  for (const MeshDraw& draw : draws) {
    bounds.Add(draw.bounds);
    if (draw.joints.empty()) joints_.push_back(draw.world);
  }
  list.meshes.erase(opaque, list.meshes.end());
  list.meshes.push_back({mesh_, &material_, world, joints_, bounds, atlas_});
}

bool MeshMerger::StillHolds(std::span<const MeshDraw> draws) const {
  return std::equal(draws.begin(), draws.end(), parts_.begin(), parts_.end(),
                    [](const MeshDraw& draw, const Part& part) {
                      return draw.mesh == part.mesh && *draw.material == part.material;
                    });
}

void MeshMerger::Merge(std::span<const MeshDraw> draws, size_t skeleton_joints) {
  auto atlas = std::make_shared<Atlas>();
  for (const MeshDraw& draw : draws) CellFor(*atlas, Painted(*draw.material));
  Pack(*atlas);

  auto merged = std::make_shared<Mesh>();
  parts_.clear();
  material_ = {};
  material_.sheen = true;
  auto rigid_joint = static_cast<uint8_t>(skeleton_joints);
  for (const MeshDraw& draw : draws) {
    parts_.push_back({draw.mesh, *draw.material});
    const Atlas::Cell& cell = atlas->cells[CellFor(*atlas, Painted(*draw.material))];
    const ImagePtr& number = draw.material->GetTexture(kNumber);
    if (number) material_.SetTexture(kNumber, number);
    for (Vertex& vertex : Append(*merged, *draw.mesh, draw.material->double_sided)) {
      vertex.uv0 = IntoCell(vertex.uv0, cell, *atlas);
      if (!number) vertex.uv1 = Vertex().uv1;
      if (draw.joints.empty()) vertex.joints = glm::u8vec4(rigid_joint);
    }
    if (draw.joints.empty()) ++rigid_joint;
  }
  mesh_ = std::move(merged);
  atlas_ = std::move(atlas);
}

}  // namespace engine
