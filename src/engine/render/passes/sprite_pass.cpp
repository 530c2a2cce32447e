/*
 * Draws sprites as instances of a four-vertex strip, one call for each run of neighbours with the
 * same image and blend mode. `Draw` gathers a run's quads in `run_`, `DrawRun` uploads and draws
 * them, and `run_` is then emptied for the next. The order of the list is kept.
 */
#include "engine/render/passes/sprite_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/effects/sprite_renderer.h"

namespace engine {
namespace {

/// The floats of each member of `SpriteQuad`, in order.
constexpr GLint kAttributeSizes[] = {3, 3, 3, 3, 4, 4, 4};

}  // namespace

SpritePass::SpritePass(GpuState& gpu) : gpu_(gpu) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  size_t offset = 0;
  for (GLuint attribute = 0; attribute < std::size(kAttributeSizes); ++attribute) {
    glVertexAttribPointer(attribute, kAttributeSizes[attribute], GL_FLOAT, GL_FALSE, sizeof(SpriteQuad),
                          reinterpret_cast<void*>(offset));
    // Moves on once per sprite, not per vertex, so the strip's four vertices share one quad.
    glVertexAttribDivisor(attribute, 1);
    glEnableVertexAttribArray(attribute);
    // Offsets run 0, 12, 24, 36, 48, 64, 80, so the quad's members must follow one another without
    // gaps.
    offset += kAttributeSizes[attribute] * sizeof(float);
  }
  glBindVertexArray(0);
}

void SpritePass::Draw(std::span<const SpriteDraw> draws, const DrawList& list, DrawStatistics& statistics) {
  for (size_t i = 0; i < draws.size(); ++i) {
    run_.push_back(draws[i].quad);
    // Images A, A, B with one blend mode make two runs, of two sprites and one.
    const bool run_goes_on = i + 1 < draws.size() && *draws[i + 1].image == *draws[i].image &&
                             draws[i + 1].blend == draws[i].blend;
    if (run_goes_on) continue;
    DrawRun(draws[i], list);
    ++statistics.draw_calls;
    statistics.triangles += 2 * static_cast<int>(run_.size());
    run_.clear();
  }
}

void SpritePass::DrawRun(const SpriteDraw& look, const DrawList& list) {
  // One repeating sprite makes the whole run repeat, as they share one texture binding.
  const bool tiled = std::any_of(run_.begin(), run_.end(), [](const SpriteQuad& quad) {
    return quad.tiling_offset.x > 1 || quad.tiling_offset.y > 1;
  });
  // The soft disc, as the floor's shadows have it hundreds of times a frame, costs no texture read, unless it
  // repeats.
  const bool disc = !tiled && *look.image == SoftDisc();
  if (!disc) gpu_.BindTexture(SurfaceShader::kMainUnit, *look.image, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  const SurfaceShader& shader = gpu_.Use({.sprite = true, .textured = !disc, .soft_disc = disc}, look.blend);
  glUniformMatrix4fv(shader.view_projection, 1, GL_FALSE, glm::value_ptr(list.view_projection));
  glDisable(GL_CULL_FACE);
  glBindVertexArray(layout_);
  // The vertex array does not hold this binding, which glBufferData needs.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(run_) * sizeof(SpriteQuad), run_.data(), GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(run_.size()));
}

}  // namespace engine
