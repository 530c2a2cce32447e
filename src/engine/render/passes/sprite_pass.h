/// Draws sprites as instances: one call for each run that shares a texture and a blend mode.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/passes/gpu_state.h"
#include "engine/render/scene_renderer.h"

namespace engine {

class SpritePass {
 public:
  explicit SpritePass(GpuState& gpu);

  void Draw(std::span<const SpriteDraw> draws, const DrawList& list, DrawStatistics& statistics);

 private:
  void DrawRun(const SpriteDraw& look, const DrawList& list);

  GpuState& gpu_;
  gl::VertexArray layout_;
  gl::Buffer instances_;
  std::vector<SpriteQuad> run_;
};

}  // namespace engine
