#include "engine/render/figure/mesh_merger.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/figure/simplify.h"

namespace engine {
namespace {

constexpr std::string_view kNumber = "_Number";
constexpr int kAtlasWidth = 1024;
constexpr int kSmallestCell = 16;
constexpr int kLargestCell = 512;
/// Texels kept clear of a cell's edge, so that its neighbours do not bleed in.
constexpr float kInset = 1;
/// The most that the coarser levels may stray from the figure, in its units (metres for the athletes).
constexpr std::array kLevelErrors = {0.006f, 0.009f, 0.014f, 0.02f};
/// How far on the screen a level may stray where it is drawn, so that a switch does not show: half a pixel
/// where the edges are smoothed by multisampling, and a whole one where they step from pixel to pixel anyway.
constexpr float kMostPixels = 0.5f;
constexpr float kMostPixelsUnsmoothed = 1;
/// Smaller parts are kept whole: they save little, and they are the socks, pads and bands that lie a few
/// millimetres above another part, which a coarser copy could sink into it.
constexpr size_t kFewestTrianglesToSimplify = 150;

float Scale(const Mat4& matrix) {
  return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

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
  if (!StillHolds(draws)) Merge(draws, world, joints_.size());
  Aabb bounds;
  for (const MeshDraw& draw : draws) {
    bounds.Add(draw.bounds);
    if (draw.joints.empty()) joints_.push_back(draw.world);
  }
  list.meshes.erase(opaque, list.meshes.end());
  list.meshes.push_back({LevelFor(list, bounds, world).mesh, &material_, world, joints_, bounds, atlas_});
}

bool MeshMerger::StillHolds(std::span<const MeshDraw> draws) const {
  return std::equal(draws.begin(), draws.end(), parts_.begin(), parts_.end(),
                    [](const MeshDraw& draw, const Part& part) {
                      return draw.mesh == part.mesh && *draw.material == part.material;
                    });
}

void MeshMerger::Merge(std::span<const MeshDraw> draws, const Mat4& world, size_t skeleton_joints) {
  auto atlas = std::make_shared<Atlas>();
  for (const MeshDraw& draw : draws) CellFor(*atlas, Painted(*draw.material));
  Pack(*atlas);
  atlas_ = std::move(atlas);

  parts_.clear();
  material_ = {};
  material_.sheen = true;
  for (const MeshDraw& draw : draws) {
    parts_.push_back({draw.mesh, *draw.material});
    if (const ImagePtr& number = draw.material->GetTexture(kNumber)) material_.SetTexture(kNumber, number);
  }
  // Each part at each level, the full one first. A skinned part is in the figure's units, a rigid one in its
  // own node's.
  std::vector<float> units;
  std::vector<std::vector<SimplifiedMesh>> versions;
  for (const MeshDraw& draw : draws) {
    units.push_back(draw.joints.empty() ? Scale(draw.world) / Scale(world) : 1);
    std::array<float, kLevelErrors.size() + 1> errors{};
    for (size_t level = 0; level < kLevelErrors.size(); ++level)
      errors[level + 1] = kLevelErrors[level] / units.back();
    std::vector<ImagePtr> pictures;
    for (const ImagePtr& picture : draw.material->ShownOverlays()) {
      if (picture) pictures.push_back(picture);
    }
    if (draw.material->main_texture) pictures.push_back(draw.material->main_texture);
    if (draw.mesh->indices.size() < 3 * kFewestTrianglesToSimplify) errors.fill(0);
    versions.push_back(Simplify(*draw.mesh, errors, pictures));
  }
  levels_.clear();
  for (size_t level = 0; level <= kLevelErrors.size(); ++level) {
    Level made;
    auto merged = std::make_shared<Mesh>();
    auto rigid_joint = static_cast<uint8_t>(skeleton_joints);
    for (size_t i = 0; i < draws.size(); ++i) {
      const MeshDraw& draw = draws[i];
      const SimplifiedMesh& part = versions[i][level];
      made.error = std::max(made.error, part.error * units[i]);
      const Material painted = Painted(*draw.material);
      const auto cell = std::find_if(atlas_->cells.begin(), atlas_->cells.end(),
                                     [&](const Atlas::Cell& cell) { return cell.material == painted; });
      const bool numbered = draw.material->GetTexture(kNumber) != nullptr;
      for (Vertex& vertex : Append(*merged, part.mesh, draw.material->double_sided)) {
        vertex.uv0 = IntoCell(vertex.uv0, *cell, *atlas_);
        if (!numbered) vertex.uv1 = Vertex().uv1;
        if (draw.joints.empty()) vertex.joints = glm::u8vec4(rigid_joint);
      }
      if (draw.joints.empty()) ++rigid_joint;
    }
    made.mesh = std::move(merged);
    if (levels_.empty() || made.mesh->indices.size() < levels_.back().mesh->indices.size()) {
      levels_.push_back(std::move(made));
    }
  }
}

const MeshMerger::Level& MeshMerger::LevelFor(const DrawList& list, const Aabb& bounds,
                                              const Mat4& world) const {
  const float pixels_per_unit = list.PixelsPerMetre(bounds) * Scale(world);
  if (!coarser_when_small || !std::isfinite(pixels_per_unit)) return levels_.front();
  const auto coarsest = std::find_if(levels_.rbegin(), levels_.rend(), [&](const Level& level) {
    return level.error * pixels_per_unit <= (list.high_quality ? kMostPixels : kMostPixelsUnsmoothed);
  });
  return coarsest == levels_.rend() ? levels_.front() : *coarsest;
}

}  // namespace engine
