/// One spectator, and the flag that some of them bring.
#pragma once

#include "engine/scene/node.h"
#include "match_view/arena/crowd/atlas.h"

namespace screens {

class AnimTile2D;

/// Shows one of its pictures, drawn at random.
class HandFlag final : public engine::Component {
 public:
  static HandFlag& Create(engine::Node& holder, std::vector<AtlasPage> pictures);

  std::vector<AtlasPage> allsp;

 protected:
  void Start() override;
};

class Audience final : public engine::Component {
 public:
  /// Switched off. Its atlas has `columns` frames and `rows` clips.
  static Audience& Create(engine::Node& pool, int columns, int rows);

  void Init(float brightness);
  void SetColor(engine::Color color);
  void Happy();
  void Idle();

  screens::AnimTile2D* AnimTile2D = nullptr;
  HandFlag* hand = nullptr;
};

}  // namespace screens
