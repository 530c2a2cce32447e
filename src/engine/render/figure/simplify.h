/// Coarser copies of a mesh, for pictures in which it is too small for its detail to show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/mesh.h"

namespace engine {

struct SimplifiedMesh {
  /// Triangles of the mesh's own vertices.
  std::vector<uint32_t> indices;
  /// How far its surface lies from the original's at most, in the mesh's units, as the simplifier measures
  /// it.
  float error = 0;
};

/// An edge of two triangles: the corners at its ends in one and in the other, and how far a feature of the
/// pictures laid on the mesh would move if one triangle were merged into the other.
struct SharedEdge {
  std::array<uint32_t, 2> ends;
  std::array<uint32_t, 2> other_ends;
  float feature_shift = 0;
};

/// Each edge that two triangles share; shifts under `least` count as none. It reads the pictures' pixels,
/// which the renderer takes as it uploads them, so it belongs on the game's thread; what follows from it
/// needs only the mesh.
std::vector<SharedEdge> SharedEdges(const Mesh& mesh, std::span<const ImagePtr> pictures, float least);

/// The smallest of the errors that are above zero; the largest float if there is none.
float LeastError(std::span<const float> most_errors);

/// A copy for each error: edges are collapsed until the next one would move the surface further than the
/// error, or a feature of the pictures by more than the error across one of the shared edges, such as a
/// stripe or a hem. The open edges stay where they are, so that parts that meet or lie on top of each other
/// still do, and so do the seams where texture coordinates jump. The copies are drawn from the mesh's own
/// vertices, so that all of them can share one buffer.
std::vector<SimplifiedMesh> Simplify(const Mesh& mesh, std::span<const SharedEdge> shared,
                                     std::span<const float> most_errors);
/// The same, finding the shared edges of the pictures laid on the mesh by its first texture coordinates.
std::vector<SimplifiedMesh> Simplify(const Mesh& mesh, std::span<const float> most_errors,
                                     std::span<const ImagePtr> pictures = {});

}  // namespace engine
