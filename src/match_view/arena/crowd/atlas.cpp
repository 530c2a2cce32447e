/*
 * Cuts textures into rectangles by arithmetic on fractions alone, so the pages made from one sheet
 * keep sharing its texture. Cell and Part express a piece in its parent's fractions and turn it
 * into fractions of the whole texture, which ShowOn writes to a material.
 */
#include "match_view/arena/crowd/atlas.h"

#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace screens {

using engine::Vec2;

AtlasPage AtlasPage::Cell(int column, int row, int columns, int rows) const {
  const Vec2 cell = size / Vec2(columns, rows);
  return {texture, origin + cell * Vec2(column, row), cell};
}

std::vector<AtlasPage> AtlasPage::Cells(int columns, int rows) const {
  std::vector<AtlasPage> cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) cells.push_back(Cell(column, row, columns, rows));
  }
  return cells;
}

AtlasPage AtlasPage::Part(Vec2 from, Vec2 to) const {
  return {texture, origin + size * from, size * (to - from)};
}

void AtlasPage::ShowOn(engine::Material& material) const {
  material.main_texture = texture;
  material.tiling = size;
  material.offset = origin;
}

void ShowPart(engine::SpriteRenderer& sprite, const AtlasPage& cell, FigureBounds part, WholeCell whole) {
  cell.Part(part.from, part.to).ShowOn(sprite.material);
  const Vec2 extent = part.to - part.from;
  // Size and pivot change together, or the figure would jump between clips. With a pivot x of 0.5
  // and a part from 0.4 to 0.9, the quad is half as wide and its pivot x becomes (0.5 - 0.4) / 0.5
  // = 0.2. The part must not be empty, as its extent is the divisor.
  sprite.size = whole.size * extent;
  sprite.pivot = (whole.pivot - part.from) / extent;
}

engine::Material* FindMaterial(const engine::Node& node) {
  if (auto* sprite = node.GetInChildren<engine::SpriteRenderer>()) return &sprite->material;
  auto* mesh = node.GetInChildren<engine::MeshRenderer>();
  return mesh ? &mesh->material : nullptr;
}

}  // namespace screens
