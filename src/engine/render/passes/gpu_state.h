/// What the mesh and sprite passes share: shader variants, textures and blending.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/material.h"
#include "engine/render/passes/gpu_cache.h"

namespace engine {

/// The switches of mesh.vert, sprite.vert and mesh.frag.
struct ShaderVariant {
  bool sprite = false;
  bool skinned = false;
  bool sheen = false;
  bool unlit = false;
  bool textured = false;
  bool number = false;
  bool cutout = false;
  bool blended = false;
  /// The engine's soft disc, worked out per pixel instead of read from its texture.
  bool soft_disc = false;
  /// The picture's alpha holds its brightness, for the smoothing pass.
  bool brightness_in_alpha = false;
  int overlays = 0;

  auto operator<=>(const ShaderVariant&) const = default;
};

struct SurfaceShader {
  static constexpr int kMainUnit = 0;
  static constexpr int kNumberUnit = 1;
  static constexpr int kFirstOverlayUnit = 2;

  SurfaceShader(const Assets& assets, const ShaderVariant& variant);

  gl::Program program;
  GLint view_projection = program.Uniform("u_view_projection");
  GLint view = program.Uniform("u_view");
  GLint world = program.Uniform("u_world");
  GLint normal_to_world = program.Uniform("u_normal_to_world");
  GLint joints = program.Uniform("u_joints");
  GLint color = program.Uniform("u_color");
  GLint tiling_offset = program.Uniform("u_tiling_offset");
};

class GpuState {
 public:
  explicit GpuState(const Assets& assets) : assets_(assets) {}

  /// Switches to the variant's program and sets blending and depth writing to suit.
  const SurfaceShader& Use(ShaderVariant variant, BlendMode blend);
  /// Whether the pictures drawn from here on keep each pixel's brightness in their alpha, as the smoothing
  /// pass can read it (`kBrightnessWeights`); needs a second blend source.
  void SetBrightnessInAlpha(bool on) { brightness_in_alpha_ = on; }
  bool BrightnessInAlpha() const { return brightness_in_alpha_; }
  void BindTexture(int unit, const ImagePtr& image, GLint wrap);
  void Age(double now) { textures_.Age(now); }

  /// Gives the bound texture `levels` levels, made from `pixels` here rather than by the driver, which may
  /// make them by drawing into the texture. A software renderer then remembers the texture as a target it
  /// drew into, and each later frame that samples it waits there for the picture drawn so far.
  /// Blending between levels costs more than it shows, so the nearest level is read.
  static void Store(std::vector<std::uint8_t> pixels, glm::ivec2 size, int levels);

 private:
  const Assets& assets_;
  std::map<ShaderVariant, SurfaceShader> shaders_;
  bool brightness_in_alpha_ = false;
  GpuCache<Image, gl::Texture> textures_;
};

}  // namespace engine
