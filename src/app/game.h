/// One run of the game. Time is handed in frame by frame, so it runs the same with or without a window.
#pragma once

#include "core/config/build_settings.h"
#include "engine/render/quad.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace platform {
struct Device;
}

namespace app {

class Game {
 public:
  /// The assets and the device outlive it.
  Game(engine::Assets& assets, platform::Device& device, core::BuildSettings settings, std::uint64_t seed);

  void Step(float real_seconds);
  /// The canvas as it stands after the last step.
  const engine::QuadList& Paint();

  engine::World& world() { return world_; }
  ui::Canvases& canvases() { return canvases_; }

 private:
  core::BuildSettings settings_;
  engine::World world_;
  ui::Canvases canvases_;
  engine::QuadList quads_;
};

}  // namespace app
