/// Draws a figure of many parts in one call: their meshes joined, their materials painted into one atlas.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// It merges the opaque meshes below its node, which may be rigid or bent by one skeleton, and starts over
/// whenever one of them appears, goes or changes its material. The parts' textures must not repeat.
class MeshMerger final : public Drawable {
 public:
  void Collect(DrawList& list, const Mat4& world) override;
  bool CollectsChildren() const override { return true; }

 private:
  struct Part {
    std::shared_ptr<const Mesh> mesh;
    Material material;
  };

  bool StillHolds(std::span<const MeshDraw> draws) const;
  void Merge(std::span<const MeshDraw> draws, size_t skeleton_joints);

  std::vector<Part> parts_;
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<const Atlas> atlas_;
  Material material_;
  /// The skeleton's joints, then one for each rigid part.
  std::vector<Mat4> joints_;
};

}  // namespace engine
