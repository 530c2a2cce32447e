/// Draws a figure of many parts in one call: their meshes joined, their materials painted into one atlas.
#pragma once

#include <future>

#include "engine/render/draw_list.h"

namespace engine {

/// It merges the opaque meshes below its node, which may be rigid or bent by one skeleton, and starts over
/// whenever one of them appears, goes or changes its material. The parts' textures must not repeat. Where the
/// figure is small in the picture it draws a coarser copy, whose surface strays by under half a pixel (a
/// whole one in a picture of one sample a pixel, whose edges step by whole pixels).
class MeshMerger final : public Drawable {
 public:
  ~MeshMerger() override;
  void Collect(DrawList& list, const Mat4& world) override;
  bool CollectsChildren() const override { return true; }

  /// Off to draw every triangle however small the figure is, as when comparing pictures.
  bool coarser_when_small = true;
  /// The coarser copies are made on the engine's worker, and the full figure is drawn until they are ready.
  /// Off to make them at once, on the game's thread, so that the next picture may already use them.
  bool coarser_made_aside = true;

 private:
  struct Part {
    std::shared_ptr<const Mesh> mesh;
    Material material;
  };

  /// The figure at one level of detail: a run of the merged mesh's indices.
  struct Level {
    IndexRange indices;
    /// In the units of the figure's node.
    float error = 0;
  };

  /// The merged mesh with the triangles of every level, over one set of vertices.
  struct Levels {
    std::shared_ptr<const Mesh> mesh;
    /// The full figure first, then ever coarser.
    std::vector<Level> levels;
  };

  /// Where a part went in the merged mesh.
  struct Placed;
  /// The coarser levels' triangles, one level after the other.
  struct Coarser {
    std::vector<uint32_t> indices;
    std::vector<Level> levels;
  };

  /// It needs nothing but what it is given, so that it can run beside the game.
  static Coarser MakeCoarser(uint32_t full_indices, const std::vector<Placed>& parts);
  /// The full figure's mesh with the coarser levels' triangles after its own.
  void Add(Coarser coarser);
  void LetGoOfDecoded();
  bool StillHolds(std::span<const MeshDraw> draws) const;
  void Merge(std::span<const MeshDraw> draws, const Mat4& world, size_t skeleton_joints);
  const Level& LevelFor(const DrawList& list, const Aabb& bounds, const Mat4& world) const;

  std::vector<Part> parts_;
  Levels drawn_;
  std::future<Coarser> coarser_;
  std::shared_ptr<const Atlas> atlas_;
  /// Pictures whose pixels were decoded to find the edges. The atlas is painted from them in the same
  /// picture, and at the next they are let go: the renderer keeps its own copy.
  std::vector<ImagePtr> decoded_;
  Material material_;
  /// The skeleton's joints, then one for each rigid part.
  std::vector<Mat4> joints_;
};

}  // namespace engine
