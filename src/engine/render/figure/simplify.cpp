#include "engine/render/figure/simplify.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr float kTiny = 1e-9f;
/// A change of colour, premultiplied, that a texture's feature makes in any channel.
constexpr float kFeature = 0.04f;
constexpr int kMostSteps = 8;

/// Nearest texel, premultiplied, clamped to the picture.
Vec4 ColourAt(const Image& picture, Vec2 uv) {
  const glm::ivec2 size(picture.Width(), picture.Height());
  const glm::ivec2 texel =
      glm::clamp(glm::ivec2(glm::floor(Vec2(uv.x, 1 - uv.y) * Vec2(size))), glm::ivec2(0), size - 1);
  const std::uint8_t* rgba = &picture.Pixels()[4 * static_cast<size_t>(texel.y * size.x + texel.x)];
  const float alpha = rgba[3] / 255.0f;
  return {Vec3(rgba[0], rgba[1], rgba[2]) / 255.0f * alpha, alpha};
}

/// Whether the pictures show a feature anywhere between two points of the texture.
bool FeatureBetween(std::span<const ImagePtr> pictures, Vec2 from, Vec2 to) {
  for (const ImagePtr& picture : pictures) {
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) continue;
    const Vec2 texels = glm::abs(to - from) * Vec2(picture->Width(), picture->Height());
    const int steps = std::clamp(static_cast<int>(std::ceil(std::max(texels.x, texels.y))), 1, kMostSteps);
    const Vec4 start = ColourAt(*picture, from);
    for (int step = 1; step <= steps; ++step) {
      const Vec4 colour = ColourAt(*picture, glm::mix(from, to, static_cast<float>(step) / steps));
      if (glm::any(glm::greaterThan(glm::abs(colour - start), Vec4(kFeature)))) return true;
    }
  }
  return false;
}

/// How far a feature of the pictures would move if the crease of the texture's mapping along the edge ab,
/// between the triangles abc and bad, were smoothed away, as it is once the edge's vertices are merged into
/// others; none where it would move less than `least`.
float FeatureShift(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                   std::span<const ImagePtr> pictures, float least) {
  const Vec3 along = b.position - a.position;
  if (glm::length(along) < kTiny) return 0;
  const Vec3 x = glm::normalize(along);
  // Both triangles unfolded into one plane, the edge along x.
  const auto unfold = [&](Vec3 point) {
    const Vec3 offset = point - a.position;
    return Vec2(glm::dot(offset, x), glm::length(offset - glm::dot(offset, x) * x));
  };
  const Vec2 above = unfold(c.position);
  const Vec2 below = unfold(d.position) * Vec2(1, -1);
  if (above.y - below.y < kTiny) return 0;
  // Where the line from c to d crosses the edge, the texture shows the edge's own coordinates; without the
  // crease it would show those of the line.
  const float across = above.y / (above.y - below.y);
  const float on_edge = glm::clamp(glm::mix(above.x, below.x, across) / glm::length(along), 0.0f, 1.0f);
  const Vec2 kept = glm::mix(a.uv0, b.uv0, on_edge);
  const Vec2 smoothed = glm::mix(c.uv0, d.uv0, across);
  const float texture_per_unit = glm::length(d.uv0 - c.uv0) / glm::length(below - above);
  if (texture_per_unit < kTiny) return 0;
  const float distance = glm::length(smoothed - kept) / texture_per_unit;
  if (distance <= least) return 0;
  // A feature that lies on the crease itself moves as well.
  return FeatureBetween(pictures, 2.0f * kept - smoothed, smoothed) ? distance : 0;
}

class Corners {
 public:
  explicit Corners(size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
  size_t Find(size_t corner) {
    while (parent_[corner] != corner) corner = parent_[corner] = parent_[parent_[corner]];
    return corner;
  }
  void Join(size_t one, size_t other) { parent_[Find(one)] = Find(other); }

 private:
  std::vector<size_t> parent_;
};

}  // namespace

std::vector<SharedEdge> SharedEdges(const Mesh& mesh, std::span<const ImagePtr> pictures, float least) {
  const std::vector<uint32_t>& indices = mesh.indices;
  const auto& v = mesh.vertices;
  // Each corner under the edge that runs from it to the next corner of its triangle, either way; sorted, the
  // corners of one edge lie together, the first in the mesh first.
  std::vector<std::pair<uint64_t, size_t>> sides(indices.size());
  for (size_t from = 0; from < indices.size(); ++from) {
    const size_t triangle = from - from % 3;
    const size_t to = triangle + (from - triangle + 1) % 3;
    const uint64_t low = std::min(indices[from], indices[to]);
    sides[from] = {low << 32 | std::max(indices[from], indices[to]), from};
  }
  std::sort(sides.begin(), sides.end());
  std::vector<SharedEdge> shared;
  for (size_t first = 0; first < sides.size();) {
    size_t next = first + 1;
    for (; next < sides.size() && sides[next].first == sides[first].first; ++next) {
      const size_t from = sides[next].second;
      const size_t triangle = from - from % 3;
      const size_t to = triangle + (from - triangle + 1) % 3;
      const size_t opposite = triangle + (from - triangle + 2) % 3;
      // The other triangle runs the edge the other way.
      const size_t other = sides[first].second;
      const size_t other_triangle = other - other % 3;
      const size_t other_to = other_triangle + (other - other_triangle + 1) % 3;
      const size_t other_opposite = other_triangle + (other - other_triangle + 2) % 3;
      if (indices[other_to] != indices[from] || indices[other] != indices[to]) continue;
      const float shift = FeatureShift(v[indices[from]], v[indices[to]], v[indices[opposite]],
                                       v[indices[other_opposite]], pictures, least);
      const auto corner = [](size_t index) { return static_cast<uint32_t>(index); };
      shared.push_back({{corner(from), corner(to)}, {corner(other_to), corner(other)}, shift});
    }
    first = next;
  }
  return shared;
}

namespace {

/// A mesh cut apart along some of its edges, and the vertex of the original that each of its vertices copies.
struct CutMesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<uint32_t> original;
};

/// The simplifier keeps the seams where a vertex has copies with other texture coordinates, but sees nothing
/// of a texture that is stretched unevenly over smooth triangles, as at a collar or a hem. So the mesh is cut
/// where a merge across an edge would move a feature of the pictures by more than `most_error`: each side
/// keeps a copy of the edge's vertices, which the simplifier then treats as a seam.
CutMesh CutAtFeatures(const Mesh& mesh, std::span<const SharedEdge> shared, float most_error) {
  const std::vector<uint32_t>& indices = mesh.indices;
  Corners corners(indices.size());
  for (const SharedEdge& edge : shared) {
    if (edge.feature_shift > most_error) continue;
    corners.Join(edge.ends[0], edge.other_ends[0]);
    corners.Join(edge.ends[1], edge.other_ends[1]);
  }
  CutMesh cut{.vertices = mesh.vertices, .indices = indices, .original = {}};
  cut.original.resize(mesh.vertices.size());
  std::iota(cut.original.begin(), cut.original.end(), 0);
  // The first group of corners around a vertex keeps it; each other group gets a copy. A group is known by
  // one of its corners.
  constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  std::vector<bool> claimed(mesh.vertices.size());
  std::vector<uint32_t> vertex_of_group(indices.size(), kNone);
  for (size_t corner = 0; corner < indices.size(); ++corner) {
    const size_t group = corners.Find(corner);
    uint32_t& vertex = vertex_of_group[group];
    if (vertex == kNone) {
      vertex = indices[group];
      if (claimed[vertex]) {
        cut.vertices.push_back(mesh.vertices[vertex]);
        cut.original.push_back(vertex);
        vertex = static_cast<uint32_t>(cut.vertices.size() - 1);
      }
      claimed[indices[group]] = true;
    }
    cut.indices[corner] = vertex;
  }
  return cut;
}

SimplifiedMesh SimplifyCut(const CutMesh& cut, float most_error) {
  SimplifiedMesh simpler;
  const float* positions = &cut.vertices[0].position.x;
  // The simplifier works in errors relative to the mesh's size.
  const float scale = meshopt_simplifyScale(positions, cut.vertices.size(), sizeof(Vertex));
  simpler.indices.resize(cut.indices.size());
  float reached = 0;
  simpler.indices.resize(meshopt_simplify(
      simpler.indices.data(), cut.indices.data(), cut.indices.size(), positions, cut.vertices.size(),
      sizeof(Vertex), 0, scale > 0 ? most_error / scale : 0, meshopt_SimplifyLockBorder, &reached));
  simpler.error = reached * scale;
  // The copies made for the cuts are their vertex again.
  for (uint32_t& index : simpler.indices) index = cut.original[index];
  return simpler;
}

}  // namespace

float LeastError(std::span<const float> most_errors) {
  float least = std::numeric_limits<float>::max();
  for (const float most_error : most_errors) {
    if (most_error > 0) least = std::min(least, most_error);
  }
  return least;
}

std::vector<SimplifiedMesh> Simplify(const Mesh& mesh, std::span<const SharedEdge> shared,
                                     std::span<const float> most_errors) {
  std::vector<SimplifiedMesh> levels;
  for (const float most_error : most_errors) {
    if (mesh.indices.empty() || most_error <= 0) {
      levels.push_back({mesh.indices});
    } else {
      levels.push_back(SimplifyCut(CutAtFeatures(mesh, shared, most_error), most_error));
    }
  }
  return levels;
}

std::vector<SimplifiedMesh> Simplify(const Mesh& mesh, std::span<const float> most_errors,
                                     std::span<const ImagePtr> pictures) {
  // A level that keeps the mesh as it is needs no cuts, and the others none where the texture moves less than
  // the least of their errors.
  const float least = LeastError(most_errors);
  const std::vector<SharedEdge> shared = least < std::numeric_limits<float>::max()
                                             ? SharedEdges(mesh, pictures, least)
                                             : std::vector<SharedEdge>();
  return Simplify(mesh, shared, most_errors);
}

}  // namespace engine
