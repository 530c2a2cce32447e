/*
 * Gives the world one builder function for the menu scene and one for the match scene; each fills
 * the node it is handed with services or match parts, then screens, then test tools.
 */
#include "app/scenes.h"

#include "core/core_services.h"
#include "core/services/scenes_manager.h"
#include "devtools/menu/menu_test_tools.h"
#include "devtools/tuning/match_test_tools.h"
#include "engine/scene/world.h"
#include "match/manager/match_handler.h"
#include "match/match_scene.h"
#include "match_view/arena/arena.h"
#include "match_view/hud/hud_canvas.h"
#include "model/model_services.h"
#include "shell/controller/menu_canvas.h"

namespace app {
namespace {

// Roots wake in order, so each finds what it leans on above it.
void BuildMenuScene(engine::Node& scene) {
  // The menus come after the core, model and match services that they lean on.
  core::AddCoreServices(scene);
  engine::Node& services = scene.AddChild("GameServices");
  services.SetTag(core::kPublicTag);
  model::AddModelServices(services);
  match::AddMatchManager(services);
  screens::BuildMenus(scene);
  devtools::AddMenuTestTools(scene);
}

// The match is built before the arena and the HUD that show it.
void BuildGameplayScene(engine::Node& scene) {
  match::BuildMatchScene(scene);
  screens::BuildArena(scene);
  screens::BuildHud(scene);
  devtools::AddMatchTestTools(scene);
}

}  // namespace

// Must run before the first LoadScene, which asks for a scene by its name.
void RegisterScenes(engine::World& world) {
  world.RegisterScene(core::kMenuScene, BuildMenuScene);
  world.RegisterScene(core::kMatchScene, BuildGameplayScene);
}

}  // namespace app
