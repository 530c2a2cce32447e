/*
 * Puts a mesh on the draw list, with joints and bounds from its skeleton if it has one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/figure/skeleton.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> shape, Material look, Skeleton* skeleton)
    : mesh(std::move(shape)), material(std::move(look)), skeleton_(skeleton) {}

void MeshRenderer::Collect(DrawList& list, const Mat4& world) {
  if (!mesh || mesh->indices.empty()) return;
  if (skeleton_) {
    // The entry points to this renderer's material, which must outlive the list.
    list.meshes.push_back({mesh, &material, world, skeleton_->Joints(), skeleton_->WorldBounds()});
  } else {
    list.meshes.push_back({mesh, &material, world, {}, mesh->bounds.Transformed(world)});
  }
}

}  // namespace engine
