#include "engine/render/scene_renderer.h"

#include <glm/geometric.hpp>
#include <list>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/passes/draw_order.h"
#include "engine/render/passes/edge_smoothing.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/render_target.h"
#include "engine/render/passes/sprite_pass.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

RenderTarget& Fitted(std::optional<RenderTarget>& target, glm::ivec2 size, bool multisampled) {
  if (!target || !target->Matches(size, multisampled)) target.emplace(size, multisampled);
  return *target;
}

/// Leaves GL as a 2D renderer expects to find it.
void RestoreDefaults() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

class GlSceneRenderer final : public SceneRenderer {
 public:
  GlSceneRenderer(const Assets& assets, GpuFeatures features)
      : gpu_(assets), smoothing_(assets, features.second_blend_source) {}

  bool DrawsThroughPass() const override {
    // The quality of the camera's own world, which is what preparing its picture reads.
    const Camera* camera = Camera::Main();
    return camera != nullptr && DrawList::HighQuality(camera->world());
  }

  bool DrawMainCamera(World& /*world*/, int width, int height, bool behind,
                      DrawStatistics& statistics) override {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    // High quality draws one sample a pixel into a picture of its own and smooths its edges on the way into
    // the framebuffer; four samples cost the software renderer more than twice the raster work.
    list_.multisampled = false;
    Prepare(*camera, {width, height});
    if (list_.high_quality) {
      Fitted(main_target_, {width, height}, false).Bind();
      // The pass then reads one channel at the corners of each pixel's neighbourhood instead of weighing
      // three.
      gpu_.SetBrightnessInAlpha(smoothing_.BrightnessInAlpha());
    } else {
      main_target_.reset();
      glBindFramebuffer(GL_FRAMEBUFFER, screen);
    }
    Draw({width, height}, camera->clear_color ? std::optional(camera->background) : std::nullopt, statistics);
    gpu_.SetBrightnessInAlpha(false);
    if (main_target_) {
      glBindFramebuffer(GL_FRAMEBUFFER, screen);
      smoothing_.Draw(main_target_->Resolve(), {width, height}, behind);
      ++statistics.draw_calls;
      RestoreDefaults();
    }
    return true;
  }

  unsigned DrawView(const Camera& camera, int width, int height, DrawStatistics& statistics) override {
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    if (const View& kept = ViewOf(camera);
        camera.still && kept.picture != 0 && kept.target->Matches(size, true))
      return kept.picture;
    list_.multisampled = true;
    Prepare(camera, size);
    // Looked up again: preparing forgets the views of cameras that are switched off.
    View& view = ViewOf(camera);
    const RenderTarget& target = Fitted(view.target, size, true);
    target.Bind();
    Draw(size, kClear, statistics);
    view.picture = target.Resolve();
    return view.picture;
  }

 private:
  struct View {
    Ref<const Camera> camera;
    std::optional<RenderTarget> target;
    /// The texture that holds the last picture; 0 before the first.
    unsigned picture = 0;
  };

  View& ViewOf(const Camera& camera) {
    for (View& view : views_) {
      if (view.camera == &camera) return view;
    }
    return views_.emplace_back(View{&camera});
  }

  void Prepare(const Camera& camera, glm::ivec2 size) {
    std::erase_if(views_, [](const View& view) { return !view.camera || !view.camera->ActiveInHierarchy(); });
    gpu_.Age(camera.world().RealTime());
    meshes_.Age(camera.world().RealTime());
    list_.Gather(camera, size);
    glDisable(GL_SCISSOR_TEST);
    // Before culling, so that a figure coming into the picture causes no hitch.
    meshes_.PrepareAtlases(list_.meshes);
    CullAndSort(list_);
  }

  /// Over `background`, or over the last picture where there is none.
  void Draw(glm::ivec2 size, std::optional<Color> background, DrawStatistics& statistics) {
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    if (background) {
      const float alpha =
          gpu_.BrightnessInAlpha()
              ? glm::dot(glm::vec3(background->r, background->g, background->b), kBrightnessWeights)
              : background->a;
      glClearColor(background->r, background->g, background->b, alpha);
    }
    glClear(background ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    // Solid sprites, the crowd and its seats, go before the solid meshes: few vertices over many pixels,
    // which a software renderer, handed them at once, shades while this thread sets up the meshes.
    // Depth-tested and unblended, solids come out the same in any order.
    sprites_.Draw(SpritesIn(list_, DrawLayer::Solid), list_, statistics);
    if (list_.FlushesAsItGoes()) glFlush();
    for (const DrawLayer layer : kDrawLayers) {
      meshes_.Draw(MeshesIn(list_, layer), list_, statistics);
      if (layer != DrawLayer::Solid) sprites_.Draw(SpritesIn(list_, layer), list_, statistics);
    }
    RestoreDefaults();
    // Holding on to what was drawn would keep a figure that has gone, with its atlas, until the next picture,
    // and so beside the figures that one paints: a match's cast beside the next match's.
    list_.meshes.clear();
    list_.sprites.clear();
  }

  GpuState gpu_;
  EdgeSmoothing smoothing_;
  MeshPass meshes_{gpu_};
  SpritePass sprites_{gpu_};
  DrawList list_;
  std::optional<RenderTarget> main_target_;
  std::list<View> views_;
};

}  // namespace

GpuFeatures GpuFeatures::Detect() {
  // Errors left from earlier calls would read as the window's answer; a lost context keeps one forever.
  for (int pending = 0; pending < 16 && glGetError() != GL_NO_ERROR; ++pending) {
  }
  GLint alpha_bits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                        &alpha_bits);
  // A framebuffer without a back buffer cannot be asked; it is then taken to have none.
  const bool window_alpha = glGetError() == GL_NO_ERROR && alpha_bits >= 8;
  return {.second_blend_source = gl::HasExtension("GL_EXT_blend_func_extended"),
          .window_alpha = window_alpha};
}

std::unique_ptr<SceneRenderer> MakeSceneRenderer(Assets& assets, GpuFeatures features) {
  return std::make_unique<GlSceneRenderer>(assets, features);
}

}  // namespace engine
