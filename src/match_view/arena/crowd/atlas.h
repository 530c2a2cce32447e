/// Pictures that share one texture, so that everything drawn from them is a single draw call.
#pragma once

#include <vector>

#include "engine/render/material.h"

namespace engine {
class Node;
}

namespace screens {

/// A rectangle of a texture, as fractions of it from its bottom left corner; by default all of it.
struct AtlasPage {
  engine::ImagePtr texture;
  engine::Vec2 origin{0};
  engine::Vec2 size{1};

  /// One of `columns` x `rows` equal parts, counted from the bottom left.
  AtlasPage Cell(int column, int row, int columns, int rows) const;
  std::vector<AtlasPage> Cells(int columns, int rows) const;
  void ShowOn(engine::Material& material) const;
};

/// The material of the first sprite at or below a node; failing that of the first mesh, or null.
engine::Material* FindMaterial(const engine::Node& node);

}  // namespace screens
