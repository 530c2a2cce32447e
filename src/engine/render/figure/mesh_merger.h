/// Draws a figure of many parts in one call: their meshes joined, their materials painted into one atlas.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// It merges the opaque meshes below its node, which may be rigid or bent by one skeleton, and starts over
/// whenever one of them appears, goes or changes its material. The parts' textures must not repeat. Where the
/// figure is small in the picture it draws a coarser copy, whose surface strays by under half a pixel (a
/// whole one at low quality, whose edges are not smoothed).
class MeshMerger final : public Drawable {
 public:
  void Collect(DrawList& list, const Mat4& world) override;
  bool CollectsChildren() const override { return true; }

  /// Off to draw every triangle however small the figure is, as when comparing pictures.
  bool coarser_when_small = true;

 private:
  struct Part {
    std::shared_ptr<const Mesh> mesh;
    Material material;
  };

  /// The figure at one level of detail.
  struct Level {
    std::shared_ptr<const Mesh> mesh;
    /// In the units of the figure's node.
    float error = 0;
  };

  bool StillHolds(std::span<const MeshDraw> draws) const;
  void Merge(std::span<const MeshDraw> draws, const Mat4& world, size_t skeleton_joints);
  const Level& LevelFor(const DrawList& list, const Aabb& bounds, const Mat4& world) const;

  std::vector<Part> parts_;
  /// The parts as they are first, then ever coarser.
  std::vector<Level> levels_;
  std::shared_ptr<const Atlas> atlas_;
  Material material_;
  /// The skeleton's joints, then one for each rigid part.
  std::vector<Mat4> joints_;
};

}  // namespace engine
