/// What the game's two scenes are made of.
#pragma once

namespace engine {
class World;
}

namespace app {

void RegisterScenes(engine::World& world);

}  // namespace app
