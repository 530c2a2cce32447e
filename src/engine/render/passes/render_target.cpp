/*
 * Draws go straight into the texture when there is one sample a pixel; otherwise they go into
 * multisampled renderbuffers, and `Resolve` copies the colour into the texture. A multisampled
 * picture must be resolved after drawing and before the texture is read.
 */
#include "engine/render/passes/render_target.h"

namespace engine {
namespace {

/// Every GL ES 3.0 device has this many.
constexpr GLsizei kSamples = 4;

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, GLsizei samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool multisampled) : size_(size), multisampled_(multisampled) {
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  // `Attach` works on the bound framebuffer, so the one that draws will use is bound first.
  Bind();
  if (multisampled) Attach(sampled_color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
  // Zero samples gives plain storage; depth must have as many samples as colour.
  Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, multisampled ? kSamples : 0, size);
}

GLuint RenderTarget::Resolve() const {
  if (multisampled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_);
    // This stays bound for drawing after the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  return picture_;
}

}  // namespace engine
