/// Draws what cameras see. It needs a current GL context for all of its life.
#pragma once

#include <memory>

namespace engine {

class Assets;
class Camera;
class World;

/// What the GL context and its window offer, beyond what OpenGL ES 3.0 promises, that the renderer can use.
struct GpuFeatures {
  /// Blending weighed by a second colour out of the fragment shader.
  bool second_blend_source = false;
  /// The window's framebuffer keeps an alpha channel, which lets the canvas be drawn before the 3D picture.
  bool window_alpha = false;

  /// Asks the current context and its window.
  static GpuFeatures Detect();
};

struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
};

class SceneRenderer {
 public:
  virtual ~SceneRenderer() = default;

  /// Whether the main camera's picture will reach the framebuffer through a pass of its own (at high quality,
  /// the one that smooths its edges), which can draw it behind what the framebuffer already holds.
  virtual bool DrawsThroughPass() const = 0;

  /// Fills the bound framebuffer with the main camera's picture; false, drawing nothing, without one. With
  /// `behind`, where the picture goes through a pass, the framebuffer already holds what goes in front of it,
  /// drawn with premultiplied alpha over a clear of no alpha, and the picture shows only through what that
  /// leaves uncovered, as if it had been drawn first; the framebuffer needs an alpha channel.
  virtual bool DrawMainCamera(World& world, int width, int height, bool behind,
                              DrawStatistics& statistics) = 0;

  /// Draws a camera that belongs to a view inside a screen, and returns the GL texture that holds the
  /// picture for this frame: premultiplied alpha over a clear background, first row at the bottom.
  /// It may leave any framebuffer bound.
  virtual unsigned DrawView(const Camera& camera, int width, int height, DrawStatistics& statistics) = 0;
};

std::unique_ptr<SceneRenderer> MakeSceneRenderer(Assets& assets,
                                                 GpuFeatures features = GpuFeatures::Detect());

}  // namespace engine
