/*
 * Turns a picture into one quad for the draw list, placed by its pivot and turned by its facing,
 * and paints the soft disc that particles without an image and trails share. Without a texture
 * nothing is drawn.
 */
#include "engine/render/effects/sprite_renderer.h"

namespace engine {
namespace {

ImagePtr PaintDisc() {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kSoftDiscTexels; ++y) {
    for (int x = 0; x < kSoftDiscTexels; ++x) {
      // Texel 0 maps to -1 and texel 63 to 1; the corners, at about 1.41, lie past the rim and get
      // alpha 0.
      const float radius = glm::length(Vec2(x, y) * (2.0f / (kSoftDiscTexels - 1)) - 1.0f);
      const auto alpha = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(kSoftDiscCore, 1.0f, radius)));
      pixels.insert(pixels.end(), {255, 255, 255, alpha});
    }
  }
  return std::make_shared<Image>(kSoftDiscTexels, kSoftDiscTexels, std::move(pixels));
}

/// Where the picture's right and up point, each as long as the node's scale.
std::pair<Vec3, Vec3> Axes(SpriteFacing facing, const Mat4& world, const Mat4& camera) {
  if (facing == SpriteFacing::Node) return {world[0], world[1]};
  if (facing == SpriteFacing::Floor) return {world[0], world[2]};
  const Vec3 up = facing == SpriteFacing::Upright ? kUp : Vec3(camera[1]);
  return {camera[0] * glm::length(world[0]), up * glm::length(world[1])};
}

}  // namespace

const ImagePtr& SoftDisc() {
  static const ImagePtr disc = PaintDisc();
  return disc;
}

SpriteRenderer::SpriteRenderer(ImagePtr image, Vec2 metres, SpriteFacing way) : size(metres), facing(way) {
  material.main_texture = std::move(image);
  material.blend = BlendMode::Transparent;
}

void SpriteRenderer::Collect(DrawList& list, const Mat4& world) {
  if (!material.main_texture) return;
  const auto [right, up] = Axes(facing, world, list.camera_placement);
  // Leads from the node to the picture's centre: pivot (0.5, 0) with size (1, 2) gives (0, 1), so
  // the picture stands on the node.
  const Vec2 shift = (0.5f - pivot) * size;
  list.AddSprite(material, material.color, Vec3(world[3]) + right * shift.x + up * shift.y,
                 right * (size.x / 2), up * (size.y / 2), facing == SpriteFacing::Floor, order);
}

}  // namespace engine
