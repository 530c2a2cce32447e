/// The players that cards are made of, as far as the backend needs to know them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/account.h"

namespace server {

class Config;

struct Slot {
  const char* name;
  std::string_view post;
};

inline constexpr std::array<Slot, 7> kLineup{
    {{"S", "S"}, {"OH1", "OH"}, {"MB", "MB"}, {"OP", "OP"}, {"OH2", "OH"}, {"L", "L"}, {"Out", "MB"}}};

/// No card is shown at a higher level.
inline constexpr int kTopShownLevel = 10;
/// Above the match-making rating of any lineup.
inline constexpr int kHighestMmr = 999;

struct Player {
  std::string id;
  std::string post;
  std::string rarity;
  int number = 0;
  /// Nodes of the skill tree, numbered from 1; each opens at the shown level of its number.
  int skills = 0;
  /// The overall rating before any level.
  int rating = 0;

  /// Rarer cards start higher up the scale.
  [[nodiscard]] int ShownLevel(int level) const;
  [[nodiscard]] int TopLevel() const { return kTopShownLevel - ShownLevel(0); }
};

class Roster {
 public:
  explicit Roster(const Config& config);

  [[nodiscard]] const std::vector<Player>& All() const { return players_; }
  [[nodiscard]] const Player* Find(const std::string& id) const;
  /// Throws std::out_of_range for a card of no known player.
  [[nodiscard]] const Player& Of(const Card& card) const;

 private:
  std::vector<Player> players_;
};

}  // namespace server
