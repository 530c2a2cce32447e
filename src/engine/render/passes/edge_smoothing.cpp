#include "engine/render/passes/edge_smoothing.h"

namespace engine {

EdgeSmoothing::EdgeSmoothing(const Assets& assets)
    : program_(assets, "smooth_edges"), texel_(program_.Uniform("u_texel")) {
  program_.Use();
  glUniform1i(program_.Uniform("u_picture"), 0);
}

void EdgeSmoothing::Draw(GLuint picture, glm::ivec2 size) const {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  program_.Use();
  glUniform2f(texel_, 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glBindVertexArray(layout_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
