/*
 * Sets up the shader, blending and textures for a draw. A variant's switches become defines for
 * its program, which is built the first time that variant is used and kept from then on. An
 * image's texture is likewise made on first use: its pixels are premultiplied, then stored with
 * the smaller levels worked out here. The blending relies on that premultiplied colour, so each
 * blend function takes the source colour at full strength.
 */
#include "engine/render/passes/gpu_state.h"

#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/passes/edge_smoothing.h"
#include "engine/render/passes/mip_levels.h"

namespace engine {
namespace {

std::string Defines(const ShaderVariant& variant) {
  const std::pair<bool, const char*> switches[] = {{variant.skinned, "SKINNED"},
                                                   {variant.sheen, "SHEEN"},
                                                   {variant.unlit, "UNLIT"},
                                                   {variant.textured, "TEXTURED"},
                                                   {variant.number, "NUMBER"},
                                                   {variant.cutout, "CUTOUT"},
                                                   {variant.blended, "BLENDED"},
                                                   {variant.soft_disc, "SOFT_DISC"},
                                                   {variant.brightness_in_alpha, "BRIGHTNESS_IN_ALPHA"}};
  std::string defines = fmt::format("#define OVERLAYS {}\n", variant.overlays);
  // The disc's texels span -1 to 1 from the first one's centre to the last one's.
  if (variant.soft_disc)
    defines += fmt::format("#define SOFT_DISC_SCALE {:.6f}\n#define SOFT_DISC_CORE {:.6f}\n",
                           2.0 * kSoftDiscTexels / (kSoftDiscTexels - 1), kSoftDiscCore);
  if (variant.brightness_in_alpha) defines += BrightnessWeightsDefine();
  for (const auto& [on, name] : switches) {
    if (on) defines += fmt::format("#define {}\n", name);
  }
  return defines;
}

/// Premultiplied, so that filtering leaves no dark fringe round a cut-out.
gl::Texture Upload(const Image& image) {
  std::vector<std::uint8_t> pixels = image.TakePixels();
  for (size_t at = 0; at < pixels.size(); at += 4) {
    const unsigned alpha = pixels[at + 3];
    // Rounds down: 200 at alpha 128 becomes 200 * 128 / 255 = 100. Opaque pixels would come out
    // the same, so they are skipped.
    for (size_t c = at; alpha != 255 && c < at + 3; ++c)
      pixels[c] = static_cast<std::uint8_t>(pixels[c] * alpha / 255);
  }
  gl::Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  const glm::ivec2 size(image.Width(), image.Height());
  GpuState::Store(std::move(pixels), size, FullLevelCount(size));
  return texture;
}

}  // namespace

SurfaceShader::SurfaceShader(const Assets& assets, const ShaderVariant& variant)
    : program(assets, variant.sprite ? "sprite" : "mesh", "mesh", Defines(variant)) {
  // glUniform1i acts on the program in use. The units are constants, so they are set just once.
  program.Use();
  glUniform1i(program.Uniform("u_main"), kMainUnit);
  glUniform1i(program.Uniform("u_number"), kNumberUnit);
  for (int i = 0; i < variant.overlays; ++i) {
    glUniform1i(program.Uniform(fmt::format("u_overlays[{}]", i).c_str()), kFirstOverlayUnit + i);
  }
}

const SurfaceShader& GpuState::Use(ShaderVariant variant, BlendMode blend) {
  // These three are set here over what the caller passed, and before the lookup, since they are
  // part of the map's key.
  variant.cutout = blend == BlendMode::Cutout;
  variant.blended = blend == BlendMode::Transparent || blend == BlendMode::Additive;
  variant.brightness_in_alpha = brightness_in_alpha_;
  // A map's entries stay where they are as others are added, so the reference returned remains
  // good.
  const SurfaceShader& shader = shaders_.try_emplace(variant, assets_, variant).first->second;
  shader.program.Use();
  variant.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glDepthMask(variant.blended ? GL_FALSE : GL_TRUE);
  // Brightness adds up as colours do, in proportion to them: what is seen through keeps its own in the part
  // left uncovered, and a glow adds its own.
  if (blend == BlendMode::Additive) {
    brightness_in_alpha_ ? glBlendFunc(GL_ONE, GL_ONE) : glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else if (brightness_in_alpha_) {
    // The first output's alpha is taken up by brightness, so the covered part comes from the
    // second output's.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC1_ALPHA_EXT);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return shader;
}

void GpuState::BindTexture(int unit, const ImagePtr& image, GLint wrap) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(image, Upload));
  // Wrapping belongs to the texture, which draws may share with different needs, so it is set at
  // each binding.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuState::Store(std::vector<std::uint8_t> pixels, glm::ivec2 size, int levels) {
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  for (int level = 0; level < levels; ++level) {
    // Each level is made from the one before, at the front of the same buffer: 8x4 gives 4x2, 2x1,
    // 1x1.
    if (level > 0) size = HalveInPlace(pixels, size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
