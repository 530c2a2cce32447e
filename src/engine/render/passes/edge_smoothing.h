/// Smooths the stepped edges of a picture drawn with one sample a pixel, as it copies it into another
/// framebuffer of the same size.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/gl/gl.h"

namespace engine {

/// How bright a colour is to the pass: its channels weighed by these.
inline constexpr glm::vec3 kBrightnessWeights{0.299f, 0.587f, 0.114f};
/// `kBrightnessWeights` for a shader, as `BRIGHTNESS_WEIGHTS`.
std::string BrightnessWeightsDefine();

class EdgeSmoothing {
 public:
  /// With `brightness_in_alpha`, the pictures it is given hold each pixel's brightness, by
  /// `kBrightnessWeights`, in their alpha, so that it need not weigh the colours of every neighbour.
  EdgeSmoothing(const Assets& assets, bool brightness_in_alpha);

  bool BrightnessInAlpha() const { return brightness_in_alpha_; }

  /// Draws `picture` over the whole of the bound framebuffer, or, `behind` it, through what its alpha leaves
  /// uncovered (its colours premultiplied); leaves no blending or depth test on.
  void Draw(GLuint picture, glm::ivec2 size, bool behind) const;

 private:
  bool brightness_in_alpha_;
  gl::Program program_;
  gl::VertexArray layout_;
  /// Reads texels as they are: the cheapest reads in a software renderer.
  gl::Sampler unfiltered_;
};

}  // namespace engine
