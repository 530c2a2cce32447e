/// Draws what cameras see. It needs a current GL context for all of its life.
#pragma once

#include <memory>

namespace engine {

class Assets;
class Camera;
class World;

struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
};

class SceneRenderer {
 public:
  virtual ~SceneRenderer() = default;

  /// Fills the bound framebuffer with the main camera's picture; false, drawing nothing, without one.
  virtual bool DrawMainCamera(World& world, int width, int height, DrawStatistics& statistics) = 0;

  /// Draws a camera that belongs to a view inside a screen, and returns the GL texture that holds the
  /// picture for this frame: premultiplied alpha over a clear background, first row at the bottom.
  /// It may leave any framebuffer bound.
  virtual unsigned DrawView(const Camera& camera, int width, int height, DrawStatistics& statistics) = 0;
};

std::unique_ptr<SceneRenderer> MakeSceneRenderer(Assets& assets);

}  // namespace engine
