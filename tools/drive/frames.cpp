/*
 * Plays a seeded match through HeadlessMatch, draws it into an offscreen window and writes a JPEG
 * at set intervals, each named after the camera in use. In the same loop it counts the frames of
 * play in which the ball lies outside the rally camera's picture, and prints the total at the end.
 * The command's callback hands the parsed options to Photograph, whose exceptions pass up through
 * the parser.
 */
#include "tools/drive/frames.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "engine/render/renderer.h"
#include "match/ball/ball.h"
#include "match/team/team_handler.h"
#include "match_view/arena/arena.h"
#include "match_view/cameras/cut_scene_camera.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/cameras/video_check_camera.h"
#include "platform/window/window.h"
#include "tools/drive/headless_match.h"

namespace drive {
namespace {

struct FramesOptions {
  std::string out;
  std::string size = "1280x720";
  std::uint64_t seed = 1;
  float seconds = 40;
  float every = 0.25f;
  /// Only the pictures of this shot: "rally", "cut" or "replay".
  std::string shot;
};

/// Which camera the picture is taken through, as the file names tell it.
std::string Shot(engine::Node& scene) {
  // The replay camera is asked first, so it names the picture when a cut scene camera is active
  // too.
  const auto* replay = scene.GetInChildren<screens::VideoCheckCamera>();
  if (replay && replay->ActiveInHierarchy()) return "replay";
  const auto* cut = scene.GetInChildren<screens::CutSceneCamera>();
  if (cut && cut->ActiveInHierarchy()) return "cut";
  return "rally";
}

void Photograph(const FramesOptions& options) {
  std::filesystem::create_directories(options.out);
  const auto x = options.size.find('x');
  const int width = std::stoi(options.size.substr(0, x));
  const int height = std::stoi(options.size.substr(x + 1));
  HeadlessMatch match({.seed = options.seed});
  platform::Window window({.title = "Velmora", .width = width, .height = height, .offscreen = true});
  window.Pump(match);
  engine::Renderer renderer(match.assets());
  engine::Node* scene = nullptr;
  // Must be set before Start, which builds the scene and calls it; until then `scene` is null.
  match.on_built = [&](match::GameHandler& game) {
    scene = game.node().Parent();
    screens::BuildArena(*scene);
  };
  if (!match.Start()) throw std::runtime_error("The match did not load");
  HeadlessMatch::game().PlayerTeam->AutoPlay = true;
  int taken = 0;
  int watched = 0;
  int lost = 0;
  for (double next = match.RealTime(); match.RealTime() < options.seconds && !match.Ended(); match.Step()) {
    const match::Ball& ball = *HeadlessMatch::game().Ball;
    if (Shot(*scene) == "rally" && ball.IsInGame() && screens::GamePlayCamera::Instance) {
      ++watched;
      const engine::Vec3 seen = screens::GamePlayCamera::Instance->cam->WorldToScreenPoint(ball.Position());
      const engine::Vec2 half = match.screen().CanvasSize() / 2.0f;
      // Screen points count from the centre of the canvas: at 1280x720 half is (640, 360), so x =
      // 700 is outside and x = -600 inside. With z at or below 0 the ball is not in front of the
      // camera.
      if (seen.z <= 0 || std::abs(seen.x) > half.x || std::abs(seen.y) > half.y) {
        ++lost;
        fmt::print("lost at {:.2f}s: {} {} {}\n", match.RealTime(), seen.x, seen.y, seen.z);
      }
    }
    // The ball is counted above this line, so the picture options do not change the count. An
    // interval of 0 or less takes no pictures.
    if (options.every <= 0 || match.RealTime() < next) continue;
    if (!options.shot.empty() && Shot(*scene) != options.shot) continue;
    // Moves on by the interval and not from the present time, so that the wait for a whole frame
    // does not add up.
    next += options.every;
    renderer.Draw(match, {});
    const std::string name = fmt::format("{}/{:04}_{}.jpg", options.out, taken++, Shot(*scene));
    // The flush is part of the test, so that a write held in the buffer fails here and not unseen
    // in the destructor.
    if (!(std::ofstream(name, std::ios::binary) << window.Capture().EncodeJpeg() << std::flush)) {
      throw std::runtime_error("Cannot write " + name);
    }
  }
  fmt::print("The ball was out of the picture in {} of {} frames of play\n", lost, watched);
}

}  // namespace

void AddFramesCommand(CLI::App& program, int& exit_code) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  const auto options = std::make_shared<FramesOptions>();
  CLI::App& command = *program.add_subcommand("frames", "Plays a match in the arena and photographs it");
  command.add_option("--out", options->out, "The folder for the pictures")->required();
  command.add_option("--size", options->size, "WxH");
  command.add_option("--seed", options->seed, "One seed gives one match");
  command.add_option("--seconds", options->seconds, "How long, in real seconds");
  command.add_option("--every", options->every, "Real seconds between pictures");
  command.add_option("--shot", options->shot, "Only the pictures of this camera: rally, cut or replay");
  command.callback([options, &exit_code] {
    Photograph(*options);
    exit_code = 0;
  });
}

}  // namespace drive
