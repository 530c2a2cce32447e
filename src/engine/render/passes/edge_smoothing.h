/// Smooths the stepped edges of a picture drawn with one sample a pixel, as it copies it into another
/// framebuffer of the same size.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/gl.h"

namespace engine {

class EdgeSmoothing {
 public:
  explicit EdgeSmoothing(const Assets& assets);

  /// Draws `picture` over the whole of the bound framebuffer, or, `behind` it, through what its alpha leaves
  /// uncovered (its colours premultiplied); leaves no blending or depth test on.
  void Draw(GLuint picture, glm::ivec2 size, bool behind) const;

 private:
  gl::Program program_;
  gl::VertexArray layout_;
  /// Reads texels as they are: the cheapest reads in a software renderer.
  gl::Sampler unfiltered_;
};

}  // namespace engine
