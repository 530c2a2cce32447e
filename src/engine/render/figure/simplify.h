/// Coarser copies of a mesh, for pictures in which it is too small for its detail to show.
#pragma once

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

/// A copy for each error: edges are collapsed until the next one would move the surface further than the
/// error, or a feature of the pictures laid on it by its first texture coordinates, such as a stripe or a
/// hem. The open edges stay where they are, so that parts that meet or lie on top of each other still do, and
/// so do the seams where texture coordinates jump. The copies are drawn from the mesh's own vertices, so that
/// all of them can share one buffer.
std::vector<SimplifiedMesh> Simplify(const Mesh& mesh, std::span<const float> most_errors,
                                     std::span<const ImagePtr> pictures = {});

}  // namespace engine
