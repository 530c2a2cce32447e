#include "match_view/arena/arena.h"

#include "match_view/cameras/game_play_camera.h"

namespace screens {

void BuildArena(engine::Node& scene) {
  engine::Node& camera = scene.AddChild("GamePlayCamera");
  camera.Add<engine::Camera>();
  camera.Add<GamePlayCamera>();
  camera.SetPosition({-14, 6, -7});
  camera.LookAt({-1, 1, 0});
}

}  // namespace screens
