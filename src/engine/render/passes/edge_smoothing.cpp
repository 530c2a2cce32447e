#include "engine/render/passes/edge_smoothing.h"

#include <fmt/core.h>

namespace engine {

std::string BrightnessWeightsDefine() {
  return fmt::format("#define BRIGHTNESS_WEIGHTS vec3({:.6f}, {:.6f}, {:.6f})\n", kBrightnessWeights.r,
                     kBrightnessWeights.g, kBrightnessWeights.b);
}

EdgeSmoothing::EdgeSmoothing(const Assets& assets, bool brightness_in_alpha)
    : brightness_in_alpha_(brightness_in_alpha),
      program_(assets, "smooth_edges",
               BrightnessWeightsDefine() + (brightness_in_alpha ? "#define BRIGHTNESS_IN_ALPHA\n" : "")) {
  program_.Use();
  glUniform1i(program_.Uniform("u_picture"), 0);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(unfiltered_, axis, GL_CLAMP_TO_EDGE);
}

void EdgeSmoothing::Draw(GLuint picture, glm::ivec2 size, bool behind) const {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Behind: the framebuffer's premultiplied colour stays, and the picture fills what its alpha leaves; the
  // picture's alpha of one makes the framebuffer opaque.
  if (behind) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(GL_FALSE);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glBindSampler(0, unfiltered_);
  glBindVertexArray(layout_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The next frame draws into the picture: it is not left bound.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindSampler(0, 0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
