/// A flat, unlit picture in the 3D world: a spectator, a flag, a glow, a mark on the floor.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

enum class SpriteFacing {
  Node,     ///< In the node's xy plane; it reads rightly when seen along the node's forward direction.
  Camera,   ///< Square on to the camera.
  Upright,  ///< Turned to the camera about the vertical alone.
  Floor,    ///< In the node's xz plane, its top forwards. Keep it a centimetre or two above the floor.
};

/// A white disc that fades out towards its edge: opaque within `kSoftDiscCore` of its radius, then smoothly
/// to nothing at the rim, across `kSoftDiscTexels` texels from the first's centre to the last's. A sprite of
/// it is drawn from these figures rather than from its texture, so the two must agree.
const ImagePtr& SoftDisc();
constexpr int kSoftDiscTexels = 64;
constexpr float kSoftDiscCore = 0.2f;

/// Sprites that share a texture are drawn together as instances. `BlendMode::Cutout` needs no sorting, so
/// a whole crowd of one atlas is one draw call.
class SpriteRenderer final : public Drawable {
 public:
  explicit SpriteRenderer(ImagePtr image = nullptr, Vec2 metres = Vec2(1),
                          SpriteFacing way = SpriteFacing::Node);

  /// Its main texture, colour, tiling, offset and blend mode (at first `Transparent`) count.
  Material material;
  /// Before the node's scale.
  Vec2 size;
  /// The point of the picture that stands on the node.
  Vec2 pivot{0.5f};
  SpriteFacing facing;
  /// Among marks on the floor, higher orders lie on top. Shadows have order 0. Among solid sprites, lower
  /// orders are drawn first: what stands in front of others goes before them, and the depth test then spares
  /// the renderer the pixels it hides.
  int order = 1;

  void Collect(DrawList& list, const Mat4& world) override;
};

}  // namespace engine
