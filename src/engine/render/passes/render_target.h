/// An off-screen picture with a depth buffer, multisampled if asked.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/gl.h"

namespace engine {

class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, bool multisampled);

  bool Matches(glm::ivec2 size, bool multisampled) const {
    return size == size_ && multisampled == multisampled_;
  }
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? samples_ : resolved_); }
  /// Finishes the picture and returns the texture that holds it.
  GLuint Resolve() const;

 private:
  glm::ivec2 size_;
  bool multisampled_;
  gl::Texture picture_;
  gl::Renderbuffer sampled_color_;
  gl::Renderbuffer depth_;
  gl::Framebuffer resolved_;
  gl::Framebuffer samples_;
};

}  // namespace engine
