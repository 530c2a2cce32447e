/// Plays many whole matches between equal teams and measures how they go.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "match/rules/difficulty.h"

namespace CLI {
class App;
}

namespace drive {

struct SoakOptions {
  int matches = 1;
  std::uint64_t seed = 1;
  int fps = 30;
  std::optional<match::DifficultyTarget> target;
  /// The user's side is played by somebody who presses the buttons at random.
  bool random_user = false;
  bool with_tables = true;
};

struct SoakReport {
  int matches = 0;
  /// Matches whose record fails the validity test.
  int invalid = 0;
  int user_wins = 0;
  int rallies = 0;
  int stuck_rallies = 0;
  /// Serves, receives, sets and spikes.
  int touches = 0;
  int spike_rallies = 0;
  /// Points that the server won without the ball coming back.
  int aces = 0;
  int serve_errors = 0;
  int side_outs = 0;
  /// Warnings and errors in the log.
  int complaints = 0;
  double game_seconds = 0;
  double processor_seconds = 0;
  /// Of every flight and every point.
  std::uint64_t digest = 0;
  /// How often each outcome, set and special shot came up, and on what the rallies ended.
  std::map<std::string, int> occurrences;

  double Share(int count) const { return rallies > 0 ? static_cast<double>(count) / rallies : 0; }
  std::string Json() const;
};

SoakReport Soak(const SoakOptions& options);

/// Adds the sub-command "soak", which sets `exit_code` when a rally sticks or a record is invalid.
void AddSoakCommand(CLI::App& program, int& exit_code);

}  // namespace drive
