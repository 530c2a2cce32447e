/*
 * Plays matches with the player's team on auto-play and measures the time of each drawn frame and
 * the memory of the process. The command's callback runs `Bench`, which signs in, launches the
 * game once and calls `PlayMatch` for each match in that same process, so that growth in memory
 * shows. `PlayMatch` starts from the home screen and leads back to it through `LeaveMatchEnd`,
 * which the next match relies on. Timings are pooled over the matches for the percentiles, while
 * memory is kept per match. Progress goes to stderr, so stdout carries just the JSON object.
 */
#include "tools/drive/bench.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "core/config/live_options.h"
#include "engine/render/renderer.h"
#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "tools/drive/match_start.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

struct BenchOptions {
  int quality = core::LiveOptions::kHighQuality;
  int matches = 1;
  std::uint64_t seed = 1;
  /// Game seconds after which a match that has not ended counts as stuck.
  float most_seconds = 3600;
  /// Draws one frame in so many, to play many matches in less time; only drawn frames are timed.
  int draw_every = 1;
};

/// What one match took.
struct MatchFigures {
  // Step, drawing and `Finish` together, so each entry includes the one at the same index in
  // `logic_ms`.
  std::vector<double> frame_ms;
  std::vector<double> logic_ms;
  engine::DrawStatistics most;
  double load_ms = 0;
  double peak_rss_mib = 0;
};

double Milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

// Takes the nearest rank, without interpolation: for 10 values and a share of 0.95, 9.5 rounds up
// to the 10th smallest. The clamp keeps a share of 0 at the first value. No values give 0, and the
// copy leaves the caller's order alone.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

/// The memory the process holds now.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The file counts in pages: with pages of 4096 bytes, 25600 resident ones are 100 MiB. If it
  // cannot be read, the result is 0.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most it has held since it started.
double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in KiB, unlike the pages of `ResidentMiB`.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool AtMatchEnd(Driver& driver) { return driver.Shows("MatchEndUI/RewardBtn"); }

/// Takes the prize and goes back to the menu, past whatever the match end asks on the way.
void LeaveMatchEnd(Driver& driver) {
  constexpr float kMostSeconds = 120;
  const double until = driver.world().RealTime() + kMostSeconds;
  // The handler exists as long as the match does, so its absence is the sign that the menu is
  // back.
  while (match::GameHandler::ins) {
    if (driver.world().RealTime() > until)
      throw std::runtime_error("The match end did not lead back to the menu");
    // The order matters: pop-ups are tried before the buttons of the match end. One tap at most is
    // made per frame, and the step after it lets the game react before the next look.
    for (const char* button :
         {"RatingPopupUI/Close", "MsgBox/Ok", "MatchEndUI/RewardBtn", "MatchEndUI/BackBtn"}) {
      if (driver.Shows(button)) {
        driver.Tap(button);
        break;
      }
    }
    driver.Step();
  }
}

/// Plays one match from the home screen, drawing every frame, and goes back home.
MatchFigures PlayMatch(Driver& driver, const BenchOptions& options) {
  MatchFigures figures;
  const Clock::time_point asked = Clock::now();
  StartMatchFromHome(driver);
  // Needs the handler, so `StartMatchFromHome` must not return before the match exists.
  match::GameHandler::ins->PlayerTeam->AutoPlay = true;
  // Loading ends with the first picture of the match, for which the meshes and textures go to the GPU.
  driver.Step();
  driver.Draw();
  engine::Renderer::Finish();
  figures.load_ms = Milliseconds(Clock::now() - asked);

  const double until = driver.world().RealTime() + options.most_seconds;
  for (int frame = 0; !AtMatchEnd(driver); ++frame) {
    if (driver.world().RealTime() > until) throw std::runtime_error("The match did not end");
    // With `draw_every` at 3, frames 0, 3 and 6 are drawn and timed. The others are still stepped,
    // so the match advances by the same time per frame.
    if (frame % options.draw_every != 0) {
      driver.Step();
      continue;
    }
    const Clock::time_point start = Clock::now();
    driver.Step();
    const Clock::time_point stepped = Clock::now();
    const engine::DrawStatistics drawn = driver.Draw();
    engine::Renderer::Finish();
    figures.logic_ms.push_back(Milliseconds(stepped - start));
    figures.frame_ms.push_back(Milliseconds(Clock::now() - start));
    figures.most.draw_calls = std::max(figures.most.draw_calls, drawn.draw_calls);
    figures.most.triangles = std::max(figures.most.triangles, drawn.triangles);
    // Samples memory at every 30th drawn frame, after the clock readings, so that the sampling is
    // not timed. The factor is needed because undrawn frames never get here: with `draw_every` at
    // 3, it happens at frames 0, 90 and 180.
    if (frame % (30 * options.draw_every) == 0)
      figures.peak_rss_mib = std::max(figures.peak_rss_mib, ResidentMiB());
  }
  LeaveMatchEnd(driver);
  driver.Run(1);
  figures.peak_rss_mib = std::max(figures.peak_rss_mib, ResidentMiB());
  return figures;
}

std::string Bench(const BenchOptions& options) {
  Driver driver({.seed = options.seed, .size = {1280, 720}});
  driver.SignIn();
  // Comes before `Launch`, so that the backend already serves the quiet home screen when the game
  // starts.
  driver.QuietHome();
  const Clock::time_point launched = Clock::now();
  driver.Launch();
  // The first `Draw` also creates the window and the renderer, so the first-frame figure includes
  // both.
  driver.Draw();
  engine::Renderer::Finish();
  const double first_frame_ms = Milliseconds(Clock::now() - launched);
  driver.AwaitGone("SplashMenu");
  core::LiveOptions::Instance->Quality = options.quality;

  std::vector<double> frames, logic, rss;
  engine::DrawStatistics most;
  double first_load_ms = 0;
  for (int i = 0; i < options.matches; ++i) {
    MatchFigures figures = PlayMatch(driver, options);
    // Later matches load in a process that has already loaded one, so their times are not
    // comparable and are left out.
    if (i == 0) first_load_ms = figures.load_ms;
    frames.insert(frames.end(), figures.frame_ms.begin(), figures.frame_ms.end());
    logic.insert(logic.end(), figures.logic_ms.begin(), figures.logic_ms.end());
    most.draw_calls = std::max(most.draw_calls, figures.most.draw_calls);
    most.triangles = std::max(most.triangles, figures.most.triangles);
    // Keeps one decimal, so the joined list prints short numbers: 512.34 becomes 512.3.
    rss.push_back(std::round(figures.peak_rss_mib * 10) / 10);
    // On the way, for a long run.
    fmt::print(stderr, "match {}: {} frames drawn, {:.1f} MiB\n", i + 1, figures.frame_ms.size(),
               figures.peak_rss_mib);
  }
  // Doubled braces print as single ones, and the arguments must keep the order of the keys.
  // `peak_rss_mib` is the system's own maximum since the process started, so it can exceed every
  // sampled entry of `rss_mib_per_match`.
  return fmt::format(R"({{"quality":{},"matches":{},"frames":{},"frame_ms_p50":{:.2f},"frame_ms_p95":{:.2f},)"
                     R"("logic_ms_p95":{:.3f},"draw_calls_max":{},"triangles_max":{},"peak_rss_mib":{:.1f},)"
                     R"("first_frame_ms":{:.0f},"match_load_ms":{:.0f},"rss_mib_per_match":[{}]}})",
                     options.quality, options.matches, frames.size(), Percentile(frames, 0.5),
                     Percentile(frames, 0.95), Percentile(logic, 0.95), most.draw_calls, most.triangles,
                     PeakResidentMiB(), first_frame_ms, first_load_ms, fmt::join(rss, ","));
}

}  // namespace

void AddBenchCommand(CLI::App& program, int& exit_code) {
  // Shared with the callback, because parsing fills the options and runs the callback after this
  // function has returned. `exit_code` is held by reference and must live as long.
  const auto options = std::make_shared<BenchOptions>();
  CLI::App& command =
      *program.add_subcommand("bench", "Draws auto-played matches as fast as it can and prints the figures");
  command.add_option("--quality", options->quality, "1 is low, 2 high")->check(CLI::Range(1, 2));
  command.add_option("--matches", options->matches, "How many in a row, for memory")
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "One seed gives one match");
  command.add_option("--draw-every", options->draw_every, "Draws one frame in so many")
      ->check(CLI::PositiveNumber);
  command.callback([options, &exit_code] {
    fmt::print("{}\n", Bench(*options));
    // Reached only if `Bench` returns; when a match gets stuck, the exception leaves the caller's
    // value in place.
    exit_code = 0;
  });
}

}  // namespace drive
