#include "tools/drive/play.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "platform/storage.h"
#include "tools/drive/match_start.h"
#include "tools/drive/rally_player.h"

namespace drive {
namespace {

struct PlayOptions {
  std::string data_dir;
  std::string server;
  std::uint64_t seed = 1;
};

/// Both sides' points over the whole match and their sets: what the saved match must bring back.
std::string Score() {
  const match::MatchClass& record = match::MatchHandler::Instance->Match;
  // The set being played counts only once it has ended.
  const bool playing = !record.IsMatchEnd();
  return fmt::format("score {} {} {} {}",
                     record.GetTotalPoints(true) + (playing ? record.CurrentSet->TeamAPoints : 0),
                     record.GetTotalPoints(false) + (playing ? record.CurrentSet->TeamBPoints : 0),
                     record.TeamAWinSetNumber, record.TeamBWinSetNumber);
}

void Tell(const std::string& line) {
  std::cout << line << std::endl;  // Flushed at once: the process may die at any moment after it.
}

/// Resumes the match that the last run left, once its question comes after the splash; else finds one.
void EnterMatch(Driver& driver) {
  driver.LaunchPastSplash();
  if (driver.fakes.device.preferences->HasKey(match::kMatchIdKey)) {
    const std::string asked = driver.AwaitMessage();
    if (asked != "MatchKill") throw std::runtime_error("The start asked " + asked + " instead of resuming");
    driver.Tap("MsgBox/Yes");
    driver.Tap("PreMatchPopupUI/Start");
  } else {
    StartMatchFromHome(driver);
  }
  driver.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; }, "the match");
}

void Play(const PlayOptions& options) {
  Driver driver(Driver::Options{.seed = options.seed, .server = options.server, .storage = options.data_dir});
  EnterMatch(driver);
  std::string told = Score();
  Tell(told);
  RallyPlayer player(driver, RallyPlayer::Style::Timed, options.seed);
  while (!match::MatchHandler::Instance->Match.IsMatchEnd()) {
    if (!match::GameHandler::ins) throw std::runtime_error("The match scene went before the match ended");
    player.Play();
    if (std::string now = Score(); now != told) Tell(told = std::move(now));
  }
  Tell("over");
}

}  // namespace

void AddPlayCommand(CLI::App& program, int& exit_code) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* command = program.add_subcommand(
      "play",
      "Plays the saved login's match, resuming one left unfinished, printing the score as it changes");
  command->add_option("--data-dir", options->data_dir, "The folder of the login and the saved match")
      ->required();
  command->add_option("--server", options->server, "The backend's address")->required();
  command->add_option("--seed", options->seed);
  command->callback([options, &exit_code] {
    try {
      Play(*options);
    } catch (const std::exception& failure) {
      std::cerr << "velmora-drive play: " << failure.what() << '\n';
      exit_code = 1;
    }
  });
}

}  // namespace drive
