/// The computer teams that fill leagues and leaderboards and are found as opponents. None of it is stored:
/// a team follows from its number, and its points from the contest and the time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/account.h"

namespace server {

class Config;
class Random;
class Roster;

/// One season of a league group or of a leaderboard.
struct Contest {
  std::uint64_t seed = 0;
  Period period;
  int rivals = 0;
  /// About what the best computer team ends with.
  int top_score = 0;
  /// From 0 to 1: where on the ladder of strength the teams are drawn.
  double strength = 0.5;
  /// When a win is worth something, every score is a sum of matches: wins at these points, losses at those.
  int win_points = 0;
  int loss_points = 0;
};

struct Standing {
  const Account* team = nullptr;
  int score = 0;
  int rank = 0;
};

/// Best first.
using Table = std::vector<Standing>;

/// Adds the user, who loses ties, and gives the user's rank.
int Enter(Table& table, const Account& user, int score);

class Rivals {
 public:
  Rivals(const Config& config, const Roster& roster);

  [[nodiscard]] const Account* ById(const std::string& id) const;
  [[nodiscard]] const Account* ByName(const std::string& username) const;
  /// One of the few teams whose match-making rating is nearest.
  const Account& Near(int mmr, Random& random) const;

  [[nodiscard]] Table TableOf(const Contest& contest, UnixTime now) const;
  [[nodiscard]] Table CupTable() const;

 private:
  /// Weakest first.
  std::vector<Account> teams_;
};

}  // namespace server
