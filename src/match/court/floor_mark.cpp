/*
 * Builds a mark of two nodes, an outer one for the caller to move or hide and an inner one that
 * carries the sprite.
 */
#include "match/court/floor_mark.h"

#include "engine/assets/assets.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"

namespace match {

engine::Node& AddFloorMark(engine::Node& parent, std::string name, std::string_view sprite, float size) {
  constexpr float kLift = 0.012f;
  engine::Node& mark = parent.AddChild(std::move(name));
  engine::Node& picture = mark.AddChild("Picture");
  // The lift keeps the picture out of the floor's own plane, where the two would flicker.
  picture.SetLocalY(kLift);
  picture.Add<engine::SpriteRenderer>(parent.world().assets().Sprite(sprite), engine::Vec2(size),
                                      engine::SpriteFacing::Floor);
  return mark;
}

}  // namespace match
