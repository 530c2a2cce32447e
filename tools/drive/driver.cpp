/*
 * Runs the game frame by frame without a player, on a fake device but with real HTTP to a local
 * backend or a given server. An account or config is prepared on the backend first, then `Launch`
 * builds a game on the same device, so saved data outlives each game. `Launch`, `Run` and
 * `RunUntil` all advance through `Step`, which also moves the clocks of the device and the
 * driver's own backend. Window and renderer are made at the first `Draw`, so a run that draws
 * nothing creates neither.
 */
#include "tools/drive/driver.h"

#include <nlohmann/json.hpp>

#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "platform/desktop/curl_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/window/window.h"

namespace drive {
namespace fs = std::filesystem;

namespace {

engine::Assets& SharedAssets() {
  static engine::Assets assets;
  return assets;
}

fs::path ConfigFolder() { return fs::path(engine::InstallFolder()) / "server-config"; }

fs::path MakeTemporaryFolder() {
  std::string path = fs::temp_directory_path() / "velmora-XXXXXX";
  // `mkdtemp` replaces the X's in place and creates the folder, so `path` then holds the real
  // name.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
  return path;
}

}  // namespace

struct Driver::Eyes {
  explicit Eyes(app::WindowSize size)
      : window({"Velmora", size.width, size.height, true}), renderer(SharedAssets()) {}

  // Must stay ahead of the renderer: members are destroyed in reverse order, so the window
  // outlives it.
  platform::Window window;
  engine::Renderer renderer;
};

Driver::Driver(const Options& options)
    : settings(core::BuildSettings::Load(SharedAssets().PathOf("settings.json"))),
      options_(options),
      error_hook_([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
      }),
      data_dir_(MakeTemporaryFolder()) {
  if (options.server.empty()) {
    backend_ = std::make_unique<server::LocalServer>(server::Options{.data_dir = data_dir_,
                                                                     .config_dir = ConfigFolder(),
                                                                     .test_mode = true,
                                                                     .harness = true,
                                                                     .seed = options.seed});
    // Starts the backend at the fake device's time; `SkipTime` then moves both by the same amount.
    backend_->SetClock(fakes.info.unix_seconds);
  }
  settings.UseServer(backend_ ? backend_->Address() : options.server);
  if (!options.storage.empty()) {
    const platform::Device disk = platform::MakeDesktopDevice({.data_dir = options.storage, .sound = false});
    // Only these two services are kept on disk, so a session can outlast the driver. The fakes in
    // `fakes.preferences` and `fakes.secrets` are then no longer what the game uses.
    fakes.device.preferences = disk.preferences;
    fakes.device.secrets = disk.secrets;
  }
  const auto http = std::make_shared<platform::CurlClient>();
  http->blocking = true;
  fakes.device.http = http;
}

Driver::~Driver() {
  // The game goes before the backend it talks to, and the backend before the folder that holds its
  // data.
  Quit();
  backend_.reset();
  std::error_code ignored;
  fs::remove_all(data_dir_, ignored);
}

server::LocalServer& Driver::backend() {
  // `SignIn` and `PatchConfig` pass through here, so they throw when `options.server` is set.
  if (!backend_) throw std::logic_error("The driver talks to a backend that is not its own");
  return *backend_;
}

server::Credentials Driver::SignIn(const server::AccountState& state) {
  Quit();
  const server::Credentials account = backend().CreateAccount();
  backend().SetAccountState(state, account.username);
  // A short-lived world with this device installed, present while `user` is saved. The next
  // `Launch` uses the same device, which is how the session reaches the game.
  engine::World world(SharedAssets(), options_.seed);
  fakes.device.InstallIn(world);
  core::UserClass user(core::NewFolder::CurrentUserSavePath);
  user.username = account.username;
  user.accessToken = account.access;
  user.refreshToken = account.refresh;
  user.isLogin = true;
  user.Save();
  return account;
}

void Driver::Launch() {
  Quit();
  game_ = std::make_unique<app::Game>(SharedAssets(), fakes.device, settings, options_.seed);
  world().screen().pixels = {options_.size.width, options_.size.height};
  Step();
  Step();
}

void Driver::Quit() {
  game_.reset();
  fingers_.clear();
}

void Driver::LaunchPastSplash() {
  Launch();
  AwaitGone("SplashMenu");
}

void Driver::LaunchAtHome(const server::AccountState& state) {
  SignIn(state);
  QuietHome();
  LaunchPastSplash();
}

void Driver::QuietHome() {
  PatchConfig("UIData", R"({"promotionBanner": false, "offerOnStart": false, "socialMediaAutoShow": []})");
}

void Driver::PatchConfig(const std::string& key, const std::string& members) {
  // Patches to one key add up: the first starts from the file, later ones from what is already
  // served. `{"a":1}` and then `{"b":2}` serve both, but a nested object is replaced whole.
  std::string& served = patched_config_[key];
  auto record = nlohmann::ordered_json::parse(
      served.empty() ? engine::ReadFile(ConfigFolder() / (key + ".json")) : served);
  record.update(nlohmann::ordered_json::parse(members));
  served = record.dump();
  backend().OverrideConfig(key, served);
}

void Driver::SkipTime(std::chrono::seconds time) {
  if (backend_) backend_->AdvanceClock(time);
  fakes.info.unix_seconds += time.count();
}

void Driver::Step() {
  // At 50 frames a second the clocks jump a full second on every 50th frame and stand still in
  // between.
  if (++frames_ % options_.frames_a_second == 0) SkipTime(std::chrono::seconds(1));
  game_->Step(1.0f / static_cast<float>(options_.frames_a_second));
}

void Driver::Run(float seconds) {
  for (long frame = std::lround(seconds * static_cast<float>(options_.frames_a_second)); frame > 0; --frame)
    Step();
}

// Checks before the first step, so a condition that already holds costs no frame. The limit counts
// frames: 2 seconds at 50 a second allow 100 steps, however long they really take.
void Driver::RunUntil(const std::function<bool()>& done, const std::string& what, float most_seconds) {
  const std::int64_t last_frame =
      frames_ + std::lround(most_seconds * static_cast<float>(options_.frames_a_second));
  while (!done()) {
    if (frames_ >= last_frame)
      throw std::runtime_error(fmt::format("Waited in vain for {}. Showing: {}", what, WhatShows()));
    Step();
  }
}

engine::DrawStatistics Driver::Draw() {
  if (!eyes_) eyes_ = std::make_unique<Eyes>(options_.size);
  return eyes_->renderer.Draw(world(), game_->Paint());
}

void Driver::Screenshot(const fs::path& file) {
  // Draws without a step, so the picture shows the game's present state.
  Draw();
  if (!eyes_->window.Capture().SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace drive
