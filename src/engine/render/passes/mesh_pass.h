/// Draws meshes, and paints the atlases of merged figures.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/passes/gpu_state.h"
#include "engine/render/scene_renderer.h"

namespace engine {

class MeshPass {
 public:
  explicit MeshPass(GpuState& gpu) : gpu_(gpu) {}

  /// Paints the atlases that are new. It may leave any framebuffer, viewport, program, blending, culling and
  /// texture bound, for the caller to set again.
  void PrepareAtlases(std::span<const MeshDraw> draws);
  void Draw(std::span<const MeshDraw> draws, const DrawList& list, DrawStatistics& statistics);
  void Age(double now);

 private:
  struct GpuMesh {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };

  static GpuMesh Upload(const Mesh& mesh);
  GLuint AtlasTexture(const std::shared_ptr<const Atlas>& atlas);
  gl::Texture Paint(const Atlas& atlas);
  void DrawOne(const MeshDraw& draw, const Mat4& view_projection, const Mat4& view);
  ShaderVariant BindTextures(const MeshDraw& draw);

  GpuState& gpu_;
  GpuCache<Mesh, GpuMesh> meshes_;
  GpuCache<Atlas, gl::Texture> atlases_;
  int unflushed_ = 0;
};

}  // namespace engine
