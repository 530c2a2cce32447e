/// Plays the whole game as a person would, on the virtual clock, against a stand-in backend of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/window_size.h"
#include "engine/base/log.h"
#include "engine/render/scene_renderer.h"
#include "server/local_server.h"
#include "tests/support/fake_device.h"

namespace drive {

/// A path names showing nodes, each at any depth inside the one before: "LoginPopupUI/Submit". "Card[2]" is
/// the third of that name. Whatever cannot be done in time throws, saying what was in the way.
class Driver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    app::WindowSize size;
    int frames_a_second = 30;
    /// Another backend to talk to; by default the driver runs a stand-in of its own.
    std::string server;
    /// A data folder whose preferences and secrets the game keeps on disk, as the program does; by default
    /// they are kept in memory.
    std::filesystem::path storage;
  };

  explicit Driver(const Options& options);
  Driver() : Driver(Options()) {}
  ~Driver();

  /// Makes an account in that state and saves its login on the device, for the next launch.
  server::Credentials SignIn(const server::AccountState& state = server::AccountState::Veteran());
  /// Starts the game, after ending the one that runs. Device and backend keep what they have.
  void Launch();
  void Quit();
  /// Launches and waits until the splash has gone. The prompts that follow it may then be open.
  void LaunchPastSplash();
  /// Signs in and launches, with the banners and offers that follow the splash switched off.
  void LaunchAtHome(const server::AccountState& state = server::AccountState::Veteran());
  /// Switches off the banners, the offer and the social channels' popup that follow the splash.
  void QuietHome();
  /// Serves the remote record `key` with the members of the JSON object `members` replaced.
  void PatchConfig(const std::string& key, const std::string& members);
  /// Moves the backend's and the device's clocks on; the game learns of it at its next launch.
  void SkipTime(std::chrono::seconds time);

  void Step();
  void Run(float seconds);
  void RunUntil(const std::function<bool()>& done, const std::string& what, float most_seconds = kPatience);

  /// Null when it does not show.
  engine::Node* Find(std::string_view path);
  bool Shows(std::string_view path) { return Find(path) != nullptr; }
  engine::Node& Await(std::string_view path, float most_seconds = kPatience);
  void AwaitGone(std::string_view path, float most_seconds = kPatience);
  /// The first text on or in the node, as it was set.
  std::string TextOf(std::string_view path);
  /// The description key of the message box, once it shows.
  std::string AwaitMessage();

  /// Each waits until a finger can reach the node, scrolling to it if need be.
  void Tap(std::string_view path) { Tap(Await(path)); }
  void Tap(engine::Node& node);
  void Press(std::string_view path, int finger = 0);
  void Drag(engine::Node& from, engine::Node& to);
  void Drag(std::string_view from, std::string_view to) { Drag(Await(from), Await(to)); }
  /// Replaces what the field holds.
  void Type(std::string_view path, const std::string& text);

  void TapAt(engine::Vec2 point);
  void PressAt(engine::Vec2 point, int finger = 0);
  void MoveTo(engine::Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void PressKey(engine::Key key);

  /// Draws the frame off screen. Nothing touches GL before the first of these.
  engine::DrawStatistics Draw();
  void Screenshot(const std::filesystem::path& file);

  app::Game& game() { return *game_; }
  engine::World& world() { return game_->world(); }
  /// The driver's own stand-in backend; there is none when `Options::server` names another.
  server::LocalServer& backend();

  /// Read at each launch.
  core::BuildSettings settings;
  /// Only its HTTP client is real.
  test::FakeDevice fakes;
  /// Every error that has been logged.
  std::vector<std::string> errors;

 private:
  static constexpr float kPatience = 15;
  struct Eyes;

  engine::Vec2 Reach(engine::Node& node);
  void Send(engine::InputEvent event);
  std::string WhatShows();

  Options options_;
  engine::LogHook error_hook_;
  std::filesystem::path data_dir_;
  std::map<std::string, std::string> patched_config_;
  std::map<int, engine::Vec2> fingers_;
  std::int64_t frames_ = 0;
  std::unique_ptr<server::LocalServer> backend_;
  std::unique_ptr<Eyes> eyes_;
  std::unique_ptr<app::Game> game_;
};

}  // namespace drive
