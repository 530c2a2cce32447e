/// Draws one frame: the main camera's picture, and the canvas over it. It needs a current GL context.
#pragma once

#include <memory>

#include "engine/render/quad.h"
#include "engine/render/scene_renderer.h"

namespace engine {

class Renderer {
 public:
  explicit Renderer(Assets& assets, GpuFeatures features = GpuFeatures::Detect());
  ~Renderer();

  DrawStatistics Draw(World& world, const QuadList& canvas);
  /// Returns when the frame has really been drawn.
  static void Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
