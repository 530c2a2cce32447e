/*
 * Joins the device, the settings and the scenes to one world, then moves it frame by frame: Step
 * lays the canvases out after the tick, so that Paint shows what the tick changed.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "core/services/scenes_manager.h"
#include "platform/device.h"

namespace app {

Game::Game(engine::Assets& assets, platform::Device& device, core::BuildSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), world_(assets, seed), canvases_(world_) {
  device.InstallIn(world_);
  world_.Provide<core::BuildSettings>(settings_);
  // The scenes must be registered before one can be loaded by name.
  RegisterScenes(world_);
  world_.LoadScene(core::kMenuScene);
}

void Game::Step(float real_seconds) {
  world_.Tick(real_seconds);
  canvases_.LayOut();
}

const engine::QuadList& Game::Paint() {
  canvases_.Paint(quads_);
  return quads_;
}

}  // namespace app
