/// Culls a draw list and sorts it into the layers in which it is drawn.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Within a layer the meshes are drawn before the sprites.
enum class DrawLayer { Solid, Floor, SeeThrough, Glow };
inline constexpr DrawLayer kDrawLayers[] = {DrawLayer::Solid, DrawLayer::Floor, DrawLayer::SeeThrough,
                                            DrawLayer::Glow};

void CullAndSort(DrawList& list);

/// These need a sorted list.
std::span<const MeshDraw> MeshesIn(const DrawList& list, DrawLayer layer);
std::span<const SpriteDraw> SpritesIn(const DrawList& list, DrawLayer layer);

}  // namespace engine
