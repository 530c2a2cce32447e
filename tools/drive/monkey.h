/// Taps, drags and types at random through the whole game, now and then with a failing backend, and checks
/// that the game neither breaks nor strands the player once the backend is well again.
#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace drive {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  /// Game minutes in all, half from a new account and half from an advanced one.
  double minutes = 5;
  /// The backend fails, stalls, hangs up, answers rubbish and expires tokens in spells.
  bool faults = false;
  /// Prints each tap's target, to follow a run that went wrong.
  bool trace = false;
};

struct MonkeyReport {
  double game_seconds = 0;
  int actions = 0;
  int fault_spells = 0;
  /// The spells in which the backend forgot every login, so that no refresh could renew one.
  int refresh_expiries = 0;
  /// The checks that a way on was found, after each spell or every so often without faults.
  int way_checks = 0;
  int matches_entered = 0;
  int launches = 0;
  /// Of the debug log, which is searched for the account's secrets.
  int log_lines = 0;
  int logged_errors = 0;
  /// Empty when nothing went wrong; otherwise what, and where.
  std::string failure;

  std::string Json(std::uint64_t seed) const;
};

/// Exceptions from the game itself are caught and reported as the failure.
MonkeyReport RunMonkey(const MonkeyOptions& options);

/// Adds the sub-command "monkey", which sets `exit_code` on a failure.
void AddMonkeyCommand(CLI::App& program, int& exit_code);

}  // namespace drive
