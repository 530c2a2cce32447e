/*
 * Plays a series of matches without a screen and sums them up in one report, printed as a line of
 * JSON. Soak draws a seed for each match from the run's own seed and hands a setup to PlayMatch,
 * which attaches a RallyWatcher and steps the game until it ends or stands still. The watcher
 * fills in the rally figures and the digest, PlayMatch the match totals, and a log hook the
 * complaints.
 */
#include "tools/drive/soak.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>
#include <ctime>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "match/team/team_handler.h"
#include "tools/drive/headless_match.h"
#include "tools/drive/rally_watcher.h"

namespace drive {
namespace {

// Measured in game seconds since the last serve or point, so slow processing does not make a rally
// look stuck.
constexpr double kStuckAfterSeconds = 90;

/// A few presses, releases and directions a second, with now and then a skip or a substitution.
void PressAtRandom(match::GameHandler& game, engine::Random& random, float frame) {
  using namespace match::direction;
  constexpr std::array kDirections{kRight, kLeft, kCenter, kBack};
  // Turns a rate into a chance for one frame: 1.5 a second at 30 frames a second gives 0.05. Every
  // call draws a number, so reordering the calls changes what a seed plays.
  const auto happens = [&](float times_a_second) { return random.Value() < times_a_second * frame; };
  if (happens(1.5f)) game.ActionJoystickDown(random.Range(match::button::kNormal, match::button::kSkill + 1));
  if (happens(1.5f)) game.ActionJoystickUp(game.BtnIndex);
  if (happens(1)) {
    game.View.HudButtonManager->LastDirSelected = random.Pick(kDirections);
    game.UpdateTargetPos();
  }
  if (happens(0.3f)) game.IsSkiped = true;

  match::TeamHandler& side = *game.PlayerTeam;
  auto& candidates = side.SubstitutionScoreHandler.SubstitutionScoreCollection;
  // The empty test comes before the draw and the pick, as there would be nothing to pick from.
  if (side.LastAttakEnum == match::TeamHandler::AttakEnum::PSRV && !candidates.empty() && happens(0.3f)) {
    // A copy, so the pair stays valid if the substitution changes the collection.
    const match::SubstitutionScore pair = random.Pick(candidates);
    side.Substitution(*pair.PlayerIn, pair.PlayerOut);
  }
}

void PlayMatch(const MatchSetup& setup, bool random_user, SoakReport& report) {
  HeadlessMatch match(setup);
  RallyWatcher* watcher = nullptr;
  // Set before Start, so that the watcher is in place from the moment the game is built. The loop
  // below depends on the pointer it stores.
  match.on_built = [&](match::GameHandler& game) { watcher = &game.node().Add<RallyWatcher>(game, report); };
  if (!match.Start()) throw std::runtime_error("The match did not load");

  match::GameHandler& game = HeadlessMatch::game();
  game.PlayerTeam->AutoPlay = !random_user;
  // The inverted seed gives the random presses their own sequence, apart from one seeded with the
  // match's value.
  engine::Random fingers(~setup.seed);
  while (!match.Ended() && watcher->QuietSeconds() < kStuckAfterSeconds) {
    if (random_user) PressAtRandom(game, fingers, match.RealDeltaTime());
    match.Step();
  }
  ++report.matches;
  // A match that stopped without ending did so by standing still, so it adds one stuck rally at
  // most.
  report.stuck_rallies += match.Ended() ? 0 : 1;
  report.invalid += game.MatchClass->IsMatchValid() ? 0 : 1;
  report.user_wins += game.MatchClass->TeamAWinSetNumber;
  report.game_seconds += match.Time();
}

}  // namespace

SoakReport Soak(const SoakOptions& options) {
  SoakReport report;
  // Counts every log entry above or below Info for as long as it lives, which covers all matches
  // of the run.
  const engine::LogHook complaints([&](engine::LogLevel level, std::string_view) {
    report.complaints += level == engine::LogLevel::Info ? 0 : 1;
  });
  engine::Random seeds(options.seed);
  const std::clock_t start = std::clock();
  for (std::size_t i = 0; i < static_cast<std::size_t>(options.matches); ++i) {
    const MatchSetup setup{
        .seed = static_cast<std::uint64_t>(seeds.Range(0, std::numeric_limits<int>::max())),
        .fps = options.fps,
        .squad = SampleSquads()[i % SampleSquads().size()],
        .target = options.target,
        .with_tables = options.with_tables};
    PlayMatch(setup, options.random_user, report);
  }
  report.processor_seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return report;
}

// Doubled braces print as single ones. The digest is written as a string of 16 hex digits, because
// many JSON readers would round a 64-bit number. The user's share divides by matches, which must
// not be zero.
std::string SoakReport::Json() const {
  return fmt::format(
      R"({{"matches":{},"invalid":{},"rallies":{},"stuck_rallies":{},"touches_per_rally":{:.2f},)"
      R"("spike_rally_share":{:.3f},"ace_share":{:.3f},"serve_error_share":{:.3f},"side_out_share":{:.3f},)"
      R"("user_win_share":{:.3f},"times_real_time":{:.0f},"digest":"{:016x}","complaints":{},"occurrences":{}}})",
      matches, invalid, rallies, stuck_rallies, Share(touches), Share(spike_rallies), Share(aces),
      Share(serve_errors), Share(side_outs), static_cast<double>(user_wins) / matches,
      game_seconds / processor_seconds, digest, complaints, engine::json::Write(occurrences));
}

void AddSoakCommand(CLI::App& program, int& exit_code) {
  // Shared with the callbacks, which run during parsing, after this function has returned.
  const auto options = std::make_shared<SoakOptions>();
  CLI::App& command = *program.add_subcommand("soak", "Auto-plays whole matches and prints how they went");
  command.add_option("--matches", options->matches, "How many")->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "One seed gives one digest");
  command.add_option("--fps", options->fps, "Frames a second")->check(CLI::Range(10, 240));
  command
      .add_option_function<std::string>(
          "--target",
          [options](const std::string& name) {
            options->target = engine::ParseEnum<match::DifficultyTarget>(name);
          },
          "The result that the computer's side is steered to")
      ->check(CLI::IsMember({"Win", "Loss", "none"}));
  command.add_flag("--random-user", options->random_user, "The user presses buttons at random");
  command.add_flag_callback(
      "--without-tables", [options] { options->with_tables = false; },
      "The rally's tables are missing from the configuration, so the built-in ones are used");
  command.callback([options, &exit_code] {
    const SoakReport report = Soak(*options);
    fmt::print("{}\n", report.Json());
    // Complaints are printed but do not fail the command.
    exit_code = report.stuck_rallies + report.invalid > 0 ? 1 : 0;
  });
}

}  // namespace drive
