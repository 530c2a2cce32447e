/// Counts what each player of a side does in a match.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

namespace model {
class PlayerClass;
struct MatchTotals;
}  // namespace model

namespace match {

enum class PlayerStaticsActions {
  ServeActions,
  RecieveActions,
  PassActions,
  SpikeActions,
  BlockActions,
  ServePoints,
  RecievePoints,
  PassPoints,
  SpikePoints,
  BlockPoints,
  ServeErrors,
  RecieveErrors,
  PassErrors,
  SpikeErrors,
  BlockErrors,
  RiskyShoot,
  CriticalShoot,
  PipePass,
  SpeedPass,
};

class PlayerStatics {
 public:
  /// The card's template id.
  std::string PlayerId;

  PlayerStatics(std::string player_id, PlayerStaticsActions action);

  void SetStatics(PlayerStaticsActions action) { ++statics_[static_cast<std::size_t>(action)]; }
  int Count(PlayerStaticsActions action) const { return statics_[static_cast<std::size_t>(action)]; }

  int Point() const;
  int Error() const;
  int Ace() const { return Count(PlayerStaticsActions::ServePoints); }
  int Spike() const { return Count(PlayerStaticsActions::SpikePoints); }
  int Block() const { return Count(PlayerStaticsActions::BlockPoints); }
  int RiskyShoot() const { return Count(PlayerStaticsActions::RiskyShoot); }
  int CriticalShoot() const { return Count(PlayerStaticsActions::CriticalShoot); }
  int PipePass() const { return Count(PlayerStaticsActions::PipePass); }
  int SpeedPass() const { return Count(PlayerStaticsActions::SpeedPass); }
  /// How well the player has done; it can be negative.
  int Score() const;

 private:
  int Sum(PlayerStaticsActions first, PlayerStaticsActions last) const;

  std::array<int, static_cast<std::size_t>(PlayerStaticsActions::SpeedPass) + 1> statics_{};
};

class PlayerStaticHandler {
 public:
  /// In the order of the players' first events. A record never moves.
  std::deque<PlayerStatics> playerStaticsCollection;

  void SetStatics(const model::PlayerClass& player, PlayerStaticsActions action);
  /// Null for a player who has done nothing yet.
  const PlayerStatics* GetStatics(std::string_view player_id) const;
  int GetScore(std::string_view player_id) const { return ValueOf(player_id, &PlayerStatics::Score); }
  int GetPoint(std::string_view player_id) const { return ValueOf(player_id, &PlayerStatics::Point); }
  int GetError(std::string_view player_id) const { return ValueOf(player_id, &PlayerStatics::Error); }
  /// The side's totals, as the result report carries them.
  model::MatchTotals Totals() const;

 private:
  int ValueOf(std::string_view player_id, int (PlayerStatics::*value)() const) const;
};

}  // namespace match
