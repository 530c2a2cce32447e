/// A world with a fake device and the core's services in its menu scene, for tests of the layers above.
#pragma once

#include "core/config/live_options.h"
#include "core/core_services.h"
#include "core/http/new_folder.h"
#include "core/services/scenes_manager.h"
#include "tests/support/fake_device.h"
#include "tests/support/test_world.h"

namespace test {

inline core::BuildSettings ShippedSettings() {
  return core::BuildSettings::Load(SharedAssets().PathOf("settings.json"));
}

/// Stands in for the screens that the core reaches up to.
struct FakeShell : core::LoadingOverlay, core::MessageBox {
  bool loading = false;
  int times_loading = 0;
  std::vector<core::Message> messages;

  void StartLoading() override {
    loading = true;
    ++times_loading;
  }
  void EndLoading() override { loading = false; }
  void Show(const core::Message& message) override { messages.push_back(message); }
};

/// A base of its own, so that it is made before the world and ends after it.
struct Surroundings {
  FakeDevice fakes;
  FakeShell shell;
  core::BuildSettings settings = ShippedSettings();
};

struct CoreWorld : Surroundings, TestWorld {
  /// `add_to_menu` adds the test's own roots after the core's.
  explicit CoreWorld(std::uint64_t seed = 1, const SceneBuilder& add_to_menu = {}) : TestWorld(seed) {
    fakes.device.InstallIn(*this);
    Provide<core::BuildSettings>(settings);
    Provide<core::LoadingOverlay>(shell);
    Provide<core::MessageBox>(shell);
    RegisterScene(core::kMenuScene, [add_to_menu](engine::Node& scene) {
      core::AddCoreServices(scene);
      if (add_to_menu) add_to_menu(scene);
    });
    Restart();
  }

  /// Loads the menu scene anew, with the present `settings` and whatever the device has saved.
  void Restart() {
    LoadScene(core::kMenuScene);
    Tick(0);
    Tick(0);
  }

  /// Runs frames until every request, and every request that follows from one, has been answered.
  void Settle() {
    constexpr int kMostFrames = 100;
    for (int frame = 0; frame < kMostFrames && client().RequestsInFlight() > 0; ++frame)
      Tick(kFixedDeltaTime);
  }

  void SetConfig(const std::string& key, std::string_view json) {
    client().RemoteConfig.Store(key, engine::json::Value::Parse(json));
  }

  engine::Node& menu() const { return *FindScene(core::kMenuScene); }
  static core::NewFolder& client() { return *core::NewFolder::Instance; }
  static core::LiveOptions& options() { return *core::LiveOptions::Instance; }
};

}  // namespace test
