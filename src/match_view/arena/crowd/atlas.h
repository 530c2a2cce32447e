/// Pictures that share one texture, so that everything drawn from them is a single draw call.
#pragma once

#include <vector>

#include "engine/render/material.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace screens {

/// A rectangle of a texture, as fractions of it from its bottom left corner; by default all of it.
struct AtlasPage {
  engine::ImagePtr texture;
  engine::Vec2 origin{0};
  engine::Vec2 size{1};

  /// One of `columns` x `rows` equal parts, counted from the bottom left.
  AtlasPage Cell(int column, int row, int columns, int rows) const;
  std::vector<AtlasPage> Cells(int columns, int rows) const;
  /// The part between two corners given as fractions of this one, from its bottom left.
  AtlasPage Part(engine::Vec2 from, engine::Vec2 to) const;
  void ShowOn(engine::Material& material) const;
};

/// The part of a cell that a clip's figures cover, as fractions of the cell from its bottom left. A cut-out
/// costs the renderer every pixel of its quad, those it leaves out too.
struct FigureBounds {
  engine::Vec2 from{0};
  engine::Vec2 to{1};
};

/// A sprite's quad for a whole cell.
struct WholeCell {
  engine::Vec2 size{1};
  engine::Vec2 pivot{0.5f};
};

/// Shows `part` of `cell` on `sprite`, whose quad for the whole cell is `whole`: the quad shrinks to the part
/// and every point of the picture stays where the whole cell put it.
void ShowPart(engine::SpriteRenderer& sprite, const AtlasPage& cell, FigureBounds part, WholeCell whole);

/// The material of the first sprite at or below a node; failing that of the first mesh, or null.
engine::Material* FindMaterial(const engine::Node& node);

}  // namespace screens
