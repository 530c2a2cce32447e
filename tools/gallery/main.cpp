// Draws the athletes and their techniques with the game's renderer, and times a court full of them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "tools/gallery/arena_pictures.h"
#include "tools/gallery/studio.h"

namespace {

using engine::Assets;
using gallery::Studio;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kStripHeight = 440;
constexpr int kStripFrames = 8;
constexpr float kStripSpacing = 1.35f;
constexpr float kStripHeading = 115;

/// Frames of one state, evenly spaced between two normalised times.
struct Strip {
  // Becomes the file name, while `state` is what the animator plays.
  const char* name;
  const char* state;
  float from;
  float to;
};
constexpr Strip kStrips[] = {{"serve", "SRV0", 0, 0.9f},
                             {"receive", "RSV_Middle", 0, 0.9f},
                             {"set", "Pass_Down", 0, 0.9f},
                             {"spike", "SPK", 0, 0.825f},
                             {"block", "BLK", 0, 0.9f}};

float Centred(int index, int count, float spacing) {
  return static_cast<float>(2 * index + 1 - count) * spacing / 2;
}

// The stills are drawn without a tick after this call, so the pose must not rely on later frames
// to blend in.
void Pose(match::Body& body, std::string_view state, float normalized_time) {
  body.animator().SetPoseSmoothing(0);
  body.animator().Play(state, normalized_time);
}

void DrawLineUp(Assets& assets, const std::string& folder) {
  constexpr int kPlayers = 7;
  Studio studio(assets, kWidth, kHeight);
  for (int i = 0; i < kPlayers; ++i) {
    match::Body& body = studio.AddAthlete(i, {Centred(i, kPlayers, 0.62f), 0, i % 2 == 0 ? 0 : 0.35f}, 180);
    // Mixes the heights without a visible slope: `i * 3 % 5` gives 0, 3, 1, 4, 2, 0, 3, hence
    // scales from 1.06 to 1.18.
    body.node().SetLocalScale(1.06f + 0.03f * static_cast<float>(i * 3 % 5));
    Pose(body, fmt::format("IDL_Start_{}", i % 6 + 1), 0.3f);
  }
  studio.Aim({0, 1.5f, -5.6f}, {0, 1.02f, 0}, 50);
  studio.Save(folder + "/lineup.jpg");
}

void DrawStrip(Assets& assets, const Strip& strip, const std::string& folder) {
  Studio studio(assets, kWidth, kStripHeight);
  for (int i = 0; i < kStripFrames; ++i) {
    // Dividing by one less than the count includes both ends: frame 0 shows `from` and frame 7
    // shows `to`. The cast comes before the division, which would otherwise be done in integers
    // and give 0 for all but the last frame.
    const float time = glm::mix(strip.from, strip.to, static_cast<float>(i) / (kStripFrames - 1));
    // The same index for each frame keeps look, kit and number alike, so that only the pose
    // changes along the strip.
    Pose(studio.AddAthlete(1, {Centred(i, kStripFrames, kStripSpacing), 0, 0}, kStripHeading), strip.state,
         time);
  }
  studio.Aim({0, 3.4f, -20}, {0, 1.4f, 0}, 122);
  studio.Save(fmt::format("{}/{}.jpg", folder, strip.name));
}

void TimeFullCourt(Assets& assets, int quality) {
  constexpr int kPlayers = 14;
  constexpr int kFrames = 200;
  Studio studio(assets, kWidth, kHeight);
  studio.world().display().quality_level = quality;
  for (int i = 0; i < kPlayers; ++i) {
    // Three rows at depths -3, 0 and 3, with phases from 0 to 0.91 so that the runners are out of
    // step.
    Pose(studio.AddAthlete(i, {Centred(i, kPlayers, 1.2f), 0, Centred(i % 3, 3, 3)}, 90), "Front", 0.07f * i);
  }
  studio.Aim({0, 7, -12}, {0, 0.5f, 0}, 27);
  // An untimed first draw keeps one-off costs, such as first uploads, out of the samples.
  engine::DrawStatistics statistics = studio.Draw();
  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    studio.world().Tick(1.0f / 30);
    // Draw waits for the graphics card, so the sample covers the whole frame and not just the
    // issuing of commands. The statistics kept are those of the last frame.
    statistics = studio.Draw();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  // With 200 sorted samples the median is read at index 100 and the 95th percentile at index 190.
  fmt::print("quality {}: median {:.1f} ms, 95th percentile {:.1f} ms, {} draw calls, {} triangles\n",
             quality, milliseconds[kFrames / 2], milliseconds[kFrames * 95 / 100], statistics.draw_calls,
             statistics.triangles);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Draws Velmora's athletes and their techniques.");
  std::string folder;
  bool timed = false;
  program.add_option("--out", folder, "Write the line-up, the frame strips and the arena into this folder");
  program.add_flag("--time", timed, "Print the frame time of fourteen running athletes");
  // At least one of the two options must be given; a bare call ends in a usage error at the parse
  // below.
  program.require_option(1, 2);
  CLI11_PARSE(program, argc, argv);
  try {
    Assets assets;
    if (!folder.empty()) {
      // Needed before the first picture, since saving opens a file but creates no folder. An
      // existing folder is accepted.
      std::filesystem::create_directories(folder);
      DrawLineUp(assets, folder);
      for (const Strip& strip : kStrips) DrawStrip(assets, strip, folder);
      Studio studio(assets, kWidth, kHeight);
      gallery::DrawArena(studio, folder + "/arena.jpg");
    }
    // `timed` sits in the condition, so without the flag the loop body is not entered; with it,
    // quality levels 1 and 2 are measured in turn.
    for (int quality = 1; timed && quality <= 2; ++quality) TimeFullCourt(assets, quality);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velmora-gallery: {}\n", failure.what());
    return 1;
  }
}
