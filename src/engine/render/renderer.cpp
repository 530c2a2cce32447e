#include "engine/render/renderer.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/sprite_atlas.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct CanvasVertex {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
  /// The atlas page, or -1 for the batch's own texture.
  float page;
  /// The pixels drawn: the left, bottom, right and top edges.
  Vec4 clip;
  /// The pixel lines where soft edges reach nothing, in the same order, and one over the length of each fade.
  Vec4 fade_edges;
  Vec4 fade_rates;
};

/// Quads of any atlas page and clip go together; only a texture of a picture's own starts a new batch.
struct Batch {
  GLuint texture;
  GLint first;
  GLsizei count;
};

// With premultiplied colours, adding light is drawing with no alpha: both blend in one batch.
Vec4 Premultiplied(const Color& color, bool additive) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
}

/// The pixels inside a clip: a scissor rectangle, tested by each quad's fragments.
Vec4 ClipPixels(const Bounds& clip, const Screen& screen) {
  const auto pixel = [&](Vec2 units) {
    return glm::round(
        glm::clamp(units * screen.PixelsPerUnit() + screen.pixels / 2.0f, Vec2(0), screen.pixels));
  };
  const Vec2 from = pixel(clip.min);
  return {from, glm::max(pixel(clip.max), from)};
}

/// A fragment lies at least half a pixel inside its clip, so a rate of 2 keeps it whole: a hard edge.
constexpr float kHardEdge = 2;

struct Fade {
  Vec4 edges;
  Vec4 rates;
};

Fade FadePixels(const Quad& quad, const Vec4& clip, const Screen& screen) {
  if (quad.fade_window.Empty()) return {clip, Vec4(kHardEdge)};
  const Vec2 from = quad.fade_window.min * screen.PixelsPerUnit() + screen.pixels / 2.0f;
  const Vec2 to = quad.fade_window.max * screen.PixelsPerUnit() + screen.pixels / 2.0f;
  const Vec4 reach = quad.fade * screen.PixelsPerUnit();
  Vec4 rates;
  for (int edge = 0; edge < 4; ++edge) rates[edge] = reach[edge] >= 1 ? 1 / reach[edge] : kHardEdge;
  return {{from, to}, rates};
}

}  // namespace

struct Renderer::State {
  State(Assets& assets, GpuFeatures features)
      : scenes(MakeSceneRenderer(assets, features)),
        atlas_only(assets, "canvas"),
        with_own_picture(assets, "canvas", "#define OWN_PICTURE"),
        window_has_alpha(features.window_alpha) {
    for (const gl::Program* program : {&atlas_only, &with_own_picture}) {
      program->Use();
      glUniform1i(program->Uniform("picture"), 0);
      glUniform1i(program->Uniform("pages"), 1);
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                            reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(CanvasVertex, position));
    attribute(1, 2, offsetof(CanvasVertex, uv));
    attribute(2, 4, offsetof(CanvasVertex, color));
    attribute(3, 1, offsetof(CanvasVertex, page));
    attribute(4, 4, offsetof(CanvasVertex, clip));
    attribute(5, 4, offsetof(CanvasVertex, fade_edges));
    attribute(6, 4, offsetof(CanvasVertex, fade_rates));
    glBindVertexArray(0);
  }

  gl::SpriteAtlas::Region RegionOf(const Quad& quad, const Screen& screen, DrawStatistics& statistics) {
    if (!quad.view) return atlas.Find(*quad.image, quad.shrink);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(quad.view_size * screen.PixelsPerUnit())), 1);
    return {scenes->DrawView(*quad.view, size.x, size.y, statistics)};
  }

  void Add(const Quad& quad, const gl::SpriteAtlas::Region& region, const Screen& screen) {
    if (batches.empty() ||
        (region.texture != 0 && batches.back().texture != 0 && batches.back().texture != region.texture)) {
      batches.push_back({0, static_cast<GLint>(vertices.size()), 0});
    }
    if (region.texture != 0) batches.back().texture = region.texture;
    const Vec2 half_canvas = screen.CanvasSize() / 2.0f;
    const Vec4 clip = ClipPixels(quad.clip, screen);
    const Fade fade = FadePixels(quad, clip, screen);
    const Bounds& source = quad.source;
    const Vec2 sources[] = {
        source.min, {source.max.x, source.min.y}, source.max, {source.min.x, source.max.y}};
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
      vertices.push_back({quad.corners[corner] / half_canvas,
                          glm::mix(region.lower_left, region.upper_right, sources[corner]),
                          Premultiplied(corner < 2 ? quad.bottom : quad.top, quad.additive), region.page,
                          clip, fade.edges, fade.rates});
      ++batches.back().count;
    }
  }

  void DrawBatches(DrawStatistics& statistics) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlas.Pages());
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CanvasVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
      // Most batches hold atlas pictures alone, which a cheaper program draws.
      (batch.texture != 0 ? with_own_picture : atlas_only).Use();
      if (batch.texture != 0) glBindTexture(GL_TEXTURE_2D, batch.texture);
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
      ++statistics.draw_calls;
      statistics.triangles += batch.count / 3;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
  }

  std::unique_ptr<SceneRenderer> scenes;
  gl::Program atlas_only;
  gl::Program with_own_picture;
  gl::VertexArray layout;
  gl::Buffer buffer;
  gl::SpriteAtlas atlas;
  std::vector<CanvasVertex> vertices;
  std::vector<Batch> batches;
  /// Whether the window keeps an alpha channel, which lets the canvas be drawn before the 3D picture.
  bool window_has_alpha = false;
};

Renderer::Renderer(Assets& assets, GpuFeatures features)
    : state_(std::make_unique<State>(assets, features)) {}

Renderer::~Renderer() = default;

DrawStatistics Renderer::Draw(World& world, const QuadList& canvas) {
  const Screen& screen = world.screen();
  const glm::ivec2 size = screen.pixels;
  DrawStatistics statistics;
  state_->atlas.BeginFrame();
  state_->vertices.clear();
  state_->batches.clear();
  for (const Quad& quad : canvas) state_->Add(quad, state_->RegionOf(quad, screen, statistics), screen);

  const auto bind_screen = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  };
  bind_screen();
  if (state_->window_has_alpha && state_->scenes->DrawsThroughPass()) {
    // The canvas goes first, over a clear of no alpha, and the 3D picture's pass fills what it leaves: a
    // software renderer draws the canvas while the scene is still being gathered and sorted, when its threads
    // would otherwise wait.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    state_->DrawBatches(statistics);
    glFlush();
    state_->scenes->DrawMainCamera(world, size.x, size.y, true, statistics);
    return statistics;
  }
  if (!state_->scenes->DrawMainCamera(world, size.x, size.y, false, statistics)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  bind_screen();
  state_->DrawBatches(statistics);
  return statistics;
}

void Renderer::Finish() { glFinish(); }

}  // namespace engine
