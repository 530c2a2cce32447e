/// Draws one mesh at its node, or bent by a skeleton.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Skeleton;

class MeshRenderer final : public Drawable {
 public:
  explicit MeshRenderer(std::shared_ptr<const Mesh> shape, Material look = {}, Skeleton* skeleton = nullptr);

  std::shared_ptr<const Mesh> mesh;
  Material material;

  void Collect(DrawList& list, const Mat4& world) override;

 private:
  Ref<Skeleton> skeleton_;
};

}  // namespace engine
