#include "engine/render/figure/mesh_merger.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/worker.h"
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
/// in a high-quality picture whose edges are smoothed by multisampling (a view inside a screen), and a whole
/// one at low quality and where, drawn with one sample a pixel, the edges step from pixel to pixel, whether
/// they are smoothed afterwards or not.
constexpr float kMostPixels = 0.5f;
constexpr float kMostPixelsOneSample = 1;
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

/// Appends triangles of a part whose vertices start at `front`, and for a part seen from both sides, their
/// copies facing the other way at `back`. Back faces run the other way round.
void AppendTriangles(std::vector<uint32_t>& merged, std::span<const uint32_t> part, uint32_t front,
                     std::optional<uint32_t> back) {
  for (const uint32_t index : part) merged.push_back(front + index);
  if (!back) return;
  for (auto index = part.rbegin(); index != part.rend(); ++index) merged.push_back(*back + *index);
}

}  // namespace

struct MeshMerger::Placed {
  std::shared_ptr<const Mesh> mesh;
  /// The first of its vertices, and of their copies that face the other way for a part seen from both sides.
  uint32_t front = 0;
  std::optional<uint32_t> back;
  /// The most that each coarser level may stray, in the part's units; none where it is kept whole.
  std::array<float, kLevelErrors.size()> errors{};
  /// Found where the pictures on it may be read.
  std::vector<SharedEdge> shared;
  /// What one of its units is in the figure's.
  float units = 1;
};

MeshMerger::~MeshMerger() { LetGoOfDecoded(); }

void MeshMerger::LetGoOfDecoded() {
  for (const ImagePtr& picture : std::exchange(decoded_, {})) picture->DropPixels();
}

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
  LetGoOfDecoded();
  if (!StillHolds(draws)) Merge(draws, world, joints_.size());
  if (coarser_.valid() && coarser_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Add(coarser_.get());
  }
  Aabb bounds;
  for (const MeshDraw& draw : draws) {
    bounds.Add(draw.bounds);
    if (draw.joints.empty()) joints_.push_back(draw.world);
  }
  list.meshes.erase(opaque, list.meshes.end());
  list.meshes.push_back(
      {drawn_.mesh, &material_, world, joints_, bounds, atlas_, LevelFor(list, bounds, world).indices});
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
  auto merged = std::make_shared<Mesh>();
  std::vector<Placed> placed;
  auto rigid_joint = static_cast<uint8_t>(skeleton_joints);
  for (const MeshDraw& draw : draws) {
    parts_.push_back({draw.mesh, *draw.material});
    const ImagePtr& number = draw.material->GetTexture(kNumber);
    if (number) material_.SetTexture(kNumber, number);
    // A skinned part is in the figure's units, a rigid one in its own node's.
    Placed& part =
        placed.emplace_back(Placed{.mesh = draw.mesh,
                                   .front = static_cast<uint32_t>(merged->vertices.size()),
                                   .units = draw.joints.empty() ? Scale(draw.world) / Scale(world) : 1});
    if (draw.mesh->indices.size() >= 3 * kFewestTrianglesToSimplify) {
      for (size_t level = 0; level < kLevelErrors.size(); ++level)
        part.errors[level] = kLevelErrors[level] / part.units;
      std::vector<ImagePtr> pictures;
      for (const ImagePtr& picture : draw.material->ShownOverlays()) {
        if (picture) pictures.push_back(picture);
      }
      if (draw.material->main_texture) pictures.push_back(draw.material->main_texture);
      for (const ImagePtr& picture : pictures) {
        if (!picture->HasPixels()) decoded_.push_back(picture);
      }
      part.shared = SharedEdges(*draw.mesh, pictures, LeastError(part.errors));
    }

    const Material painted = Painted(*draw.material);
    const auto cell = std::find_if(atlas_->cells.begin(), atlas_->cells.end(),
                                   [&](const Atlas::Cell& cell) { return cell.material == painted; });
    for (int side = 0; side < (draw.material->double_sided ? 2 : 1); ++side) {
      if (side == 1) part.back = static_cast<uint32_t>(merged->vertices.size());
      for (Vertex vertex : draw.mesh->vertices) {
        if (side == 1) vertex.normal = -vertex.normal;
        vertex.uv0 = IntoCell(vertex.uv0, *cell, *atlas_);
        if (!number) vertex.uv1 = Vertex().uv1;
        if (draw.joints.empty()) vertex.joints = glm::u8vec4(rigid_joint);
        merged->vertices.push_back(vertex);
      }
    }
    AppendTriangles(merged->indices, draw.mesh->indices, part.front, part.back);
    if (draw.joints.empty()) ++rigid_joint;
  }
  const auto full_indices = static_cast<uint32_t>(merged->indices.size());
  drawn_ = {.mesh = std::move(merged), .levels = {{.indices = {0, full_indices}}}};
  coarser_ = {};
  if (std::all_of(placed.begin(), placed.end(), [](const Placed& part) { return part.shared.empty(); }))
    return;
  auto make = [full_indices, parts = std::move(placed)] { return MakeCoarser(full_indices, parts); };
  if (coarser_made_aside) {
    coarser_ = Worker::Shared().Run(std::move(make));
  } else {
    Add(make());
  }
}

MeshMerger::Coarser MeshMerger::MakeCoarser(uint32_t full_indices, const std::vector<Placed>& parts) {
  std::vector<std::vector<SimplifiedMesh>> versions;
  for (const Placed& part : parts) {
    versions.push_back(part.shared.empty() ? std::vector<SimplifiedMesh>()
                                           : Simplify(*part.mesh, part.shared, part.errors));
  }
  Coarser made;
  uint32_t fewest = full_indices;
  for (size_t level = 0; level < kLevelErrors.size(); ++level) {
    const auto first = static_cast<uint32_t>(made.indices.size());
    float error = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      const Placed& part = parts[i];
      if (versions[i].empty()) {
        AppendTriangles(made.indices, part.mesh->indices, part.front, part.back);
      } else {
        error = std::max(error, versions[i][level].error * part.units);
        AppendTriangles(made.indices, versions[i][level].indices, part.front, part.back);
      }
    }
    const auto count = static_cast<uint32_t>(made.indices.size()) - first;
    if (count < fewest) {
      made.levels.push_back({.indices = {first, count}, .error = error});
      fewest = count;
    } else {
      made.indices.resize(first);
    }
  }
  return made;
}

void MeshMerger::Add(Coarser coarser) {
  // Made here rather than on the worker, whose memory then holds only what a job needs while it runs.
  auto mesh = std::make_shared<Mesh>(*drawn_.mesh);
  const auto full = static_cast<uint32_t>(mesh->indices.size());
  mesh->indices.insert(mesh->indices.end(), coarser.indices.begin(), coarser.indices.end());
  for (Level level : coarser.levels) {
    level.indices.first += full;
    drawn_.levels.push_back(level);
  }
  drawn_.mesh = std::move(mesh);
}

const MeshMerger::Level& MeshMerger::LevelFor(const DrawList& list, const Aabb& bounds,
                                              const Mat4& world) const {
  const float pixels_per_unit = list.PixelsPerMetre(bounds) * Scale(world);
  const std::vector<Level>& levels = drawn_.levels;
  if (!coarser_when_small || !std::isfinite(pixels_per_unit)) return levels.front();
  const auto coarsest = std::find_if(levels.rbegin(), levels.rend(), [&](const Level& level) {
    return level.error * pixels_per_unit <=
           (list.high_quality && list.multisampled ? kMostPixels : kMostPixelsOneSample);
  });
  return coarsest == levels.rend() ? levels.front() : *coarsest;
}

}  // namespace engine
