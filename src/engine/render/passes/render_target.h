/// An off-screen picture with a depth buffer, multisampled if asked.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/render/gl/gl.h"

namespace engine {

class RenderTarget {
 public:
  /// `color` is the format of the samples; a picture that is copied to a window does best in the window's.
  RenderTarget(glm::ivec2 size, bool multisampled, GLenum color = GL_RGBA8);

  bool Matches(glm::ivec2 size, bool multisampled, GLenum color = GL_RGBA8) const {
    return size == size_ && multisampled == multisampled_ && color == color_;
  }
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? samples_ : resolved_); }
  /// Finishes the picture and returns the texture that holds it.
  GLuint Resolve() const;
  /// Finishes the picture into another framebuffer of its size, and leaves that one bound.
  void CopyTo(GLuint framebuffer);

 private:
  void Blit(GLuint from, GLuint to) const;

  glm::ivec2 size_;
  bool multisampled_;
  GLenum color_;
  /// Whether the samples resolve straight into the framebuffer of `CopyTo`; unknown before the first try.
  std::optional<bool> direct_;
  gl::Texture picture_;
  gl::Renderbuffer sampled_color_;
  gl::Renderbuffer depth_;
  gl::Framebuffer resolved_;
  gl::Framebuffer samples_;
};

}  // namespace engine
