/// The soft shadow that a figure or a ball throws on the flat floor at height 0.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// At high quality a skinned model on the same node shadows limb by limb; anything else, and everything at
/// low quality, gets one round shadow straight below it. All shadows together are one draw call.
class FloorShadow final : public Drawable {
 public:
  /// Of the round shadow, before the node's scale.
  explicit FloorShadow(float radius);

  /// Off where long shadows would be cut off, as in a narrow view.
  bool by_limb = true;

  void Collect(DrawList& list, const Mat4& world) override;

 private:
  void AddEllipse(DrawList& list, Vec2 center, Vec2 major, Vec2 minor, float opacity) const;

  float radius_;
  Material material_;
};

}  // namespace engine
