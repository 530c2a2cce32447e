/// Runs the game in a window on the real clock until the window is closed.
#pragma once

namespace platform {
class Window;
}

namespace app {

class Game;

void RunInWindow(Game& game, platform::Window& window);

}  // namespace app
