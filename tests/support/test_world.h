/// A world on the virtual clock for tests below the screens.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace test {

/// Loaded once for the whole test program.
inline engine::Assets& SharedAssets() {
  static engine::Assets assets;
  return assets;
}

struct TestWorld : engine::World {
  explicit TestWorld(std::uint64_t seed = 1) : World(SharedAssets(), seed) {}

  void Run(float seconds, int frames_a_second = 50) {
    const float frame = 1.0f / static_cast<float>(frames_a_second);
    for (float passed = frame / 2; passed < seconds; passed += frame) Tick(frame);
  }

  /// A component on a new node of its own.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return root().AddChild("Test").Add<T>(std::forward<Args>(args)...);
  }
};

}  // namespace test
