/// The desktop window: a GL ES 3.0 context, and the mouse, fingers and keys turned into input events.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/image.h"

namespace engine {
class World;
}

namespace platform {

class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Draws without a display, for screenshots and benchmarks.
    bool offscreen = false;
  };

  /// Throws when there is no window or GL context to be had.
  explicit Window(const Options& options);
  ~Window();

  void SetIcon(const engine::Image& icon);
  /// Hands the world the window's size and what happened since the last call; false once it is closed.
  bool Pump(engine::World& world);
  void Present();
  /// What has been drawn since the last `Present`.
  engine::Image Capture() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
