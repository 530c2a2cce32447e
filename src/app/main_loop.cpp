#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/render/renderer.h"
#include "platform/window/window.h"

namespace app {

void RunInWindow(Game& game, platform::Window& window) {
  using Clock = std::chrono::steady_clock;
  engine::Renderer renderer(game.world().assets());
  Clock::time_point last = Clock::now(), due = last;
  while (window.Pump(game.world())) {
    const Clock::time_point now = Clock::now();
    game.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    renderer.Draw(game.world(), game.Paint());
    window.Present();

    // Counted from when the frame was due, so that oversleeping does not add up; a late frame is not made up
    // for.
    const int rate = game.world().display().target_frame_rate;
    if (rate <= 0) continue;
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace app
