/*
 * Stores a surface's textures and its one number by property name and picks which overlays show.
 * Names resolve to the main texture, number_ or a slot in overlays_; an unknown one throws before
 * anything is changed.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kMain = "_Main";
constexpr std::string_view kNumber = "_Number";
constexpr std::string_view kProtect = "_Protect";
constexpr std::string_view kHaveProtect = "_HaveProtect";
// The position here is the slot in overlays_ and also the layering order, so reordering the names
// changes what covers what.
constexpr std::array<std::string_view, Material::kMaxOverlays> kOverlayNames = {
    "_Tattoo", kProtect, "_Texture2", "_Texture3", "_Texture4", "_Texture5"};

[[noreturn]] void Unknown(std::string_view name) {
  throw std::invalid_argument("A material has no property " + std::string(name));
}

size_t OverlayIndex(std::string_view name) {
  const auto* found = std::find(kOverlayNames.begin(), kOverlayNames.end(), name);
  if (found == kOverlayNames.end()) Unknown(name);
  return static_cast<size_t>(found - kOverlayNames.begin());
}

}  // namespace

void Material::SetTexture(std::string_view name, ImagePtr texture) {
  (name == kMain     ? main_texture
   : name == kNumber ? number_
                     : overlays_[OverlayIndex(name)]) = std::move(texture);
}

const ImagePtr& Material::GetTexture(std::string_view name) const {
  return name == kMain ? main_texture : name == kNumber ? number_ : overlays_[OverlayIndex(name)];
}

void Material::SetFloat(std::string_view name, float value) {
  if (name != kHaveProtect) Unknown(name);
  have_protect_ = value;
}

float Material::GetFloat(std::string_view name) const {
  if (name != kHaveProtect) Unknown(name);
  return have_protect_;
}

Material::Overlays Material::ShownOverlays() const {
  Overlays shown;
  size_t count = 0;
  for (size_t i = 0; i < kMaxOverlays; ++i) {
    // have_protect_ starts at 0, so this overlay stays hidden until SetFloat, though GetTexture
    // still returns it.
    const bool switched_off = have_protect_ == 0 && kOverlayNames[i] == kProtect;
    // Gaps close up: with only slots 0 and 2 set, the result holds them at 0 and 1.
    if (overlays_[i] && !switched_off) shown[count++] = overlays_[i];
  }
  return shown;
}

}  // namespace engine
