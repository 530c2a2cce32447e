/// How a surface looks. A material is a plain value, so every renderer has its own.
#pragma once

#include <array>
#include <string_view>

#include "engine/assets/image.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

class Material {
 public:
  static constexpr size_t kMaxOverlays = 6;
  using Overlays = std::array<ImagePtr, kMaxOverlays>;

  ImagePtr main_texture;
  Color color;
  Vec2 tiling{1};
  Vec2 offset{0};  ///< From the picture's bottom left corner.
  BlendMode blend = BlendMode::Opaque;
  bool unlit = false;
  bool double_sided = false;
  /// Lit per pixel, with a rim light: for figures and the ball. Scenery is lit per vertex.
  bool sheen = false;

  /// "_Main" is the main texture. "_Tattoo", "_Protect" and "_Texture2" to "_Texture5" are laid over it in
  /// that order, and "_Number" last, by the second set of texture coordinates. Null clears a texture.
  /// Any other name throws std::invalid_argument.
  void SetTexture(std::string_view name, ImagePtr texture);
  const ImagePtr& GetTexture(std::string_view name) const;

  /// "_HaveProtect": "_Protect" shows only while this is not 0.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// The overlays that show, lowest first, followed by nulls.
  Overlays ShownOverlays() const;

  bool operator==(const Material&) const = default;

 private:
  Overlays overlays_;
  ImagePtr number_;
  float have_protect_ = 0;
};

}  // namespace engine
