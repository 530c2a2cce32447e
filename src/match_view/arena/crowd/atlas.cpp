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

void AtlasPage::ShowOn(engine::Material& material) const {
  material.main_texture = texture;
  material.tiling = size;
  material.offset = origin;
}

engine::Material* FindMaterial(const engine::Node& node) {
  if (auto* sprite = node.GetInChildren<engine::SpriteRenderer>()) return &sprite->material;
  auto* mesh = node.GetInChildren<engine::MeshRenderer>();
  return mesh ? &mesh->material : nullptr;
}

}  // namespace screens
