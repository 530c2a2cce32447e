/*
 * Tallies what each player does and derives points, errors, scores and side totals from the
 * tallies. The handler finds a player's record by id, or creates it at his first event, and the
 * record adds one to the counter that the action numbers. Results are computed from the counters
 * on request, so nothing needs refreshing after an event. The sums run over ranges of
 * PlayerStaticsActions and so depend on the order of that enum.
 */
#include "match/rules/player_statics.h"

#include <algorithm>
#include <numeric>

#include "model/api/match_records.h"

namespace match {
namespace {

/// A point, or an error, weighs as much as this many touches.
constexpr int kPointWeight = 5;

}  // namespace

PlayerStatics::PlayerStatics(std::string player_id, PlayerStaticsActions action)
    : PlayerId(std::move(player_id)) {
  SetStatics(action);
}

int PlayerStatics::Point() const {
  return Sum(PlayerStaticsActions::ServePoints, PlayerStaticsActions::BlockPoints);
}

int PlayerStatics::Error() const {
  return Sum(PlayerStaticsActions::ServeErrors, PlayerStaticsActions::BlockErrors);
}

// Six touches, two points and one error give (2 - 1) * 5 + 6 = 11.
int PlayerStatics::Score() const {
  const int touches = Sum(PlayerStaticsActions::ServeActions, PlayerStaticsActions::BlockActions);
  return (Point() - Error()) * kPointWeight + touches;
}

// Both ends are included, hence the + 1. An action inserted into the enum between them would be
// summed too.
int PlayerStatics::Sum(PlayerStaticsActions first, PlayerStaticsActions last) const {
  return std::accumulate(statics_.begin() + static_cast<int>(first),
                         statics_.begin() + static_cast<int>(last) + 1, 0);
}

void PlayerStaticHandler::SetStatics(const model::PlayerClass& player, PlayerStaticsActions action) {
  const auto record = std::ranges::find(playerStaticsCollection, player.id, &PlayerStatics::PlayerId);
  if (record == playerStaticsCollection.end()) {
    // The constructor already counts the action, so calling SetStatics here as well would count it
    // twice.
    playerStaticsCollection.emplace_back(player.id, action);
  } else {
    record->SetStatics(action);
  }
}

const PlayerStatics* PlayerStaticHandler::GetStatics(std::string_view player_id) const {
  const auto record = std::ranges::find(playerStaticsCollection, player_id, &PlayerStatics::PlayerId);
  return record == playerStaticsCollection.end() ? nullptr : &*record;
}

model::MatchTotals PlayerStaticHandler::Totals() const {
  model::MatchTotals totals;
  for (const PlayerStatics& player : playerStaticsCollection) {
    totals.Aces += player.Ace();
    totals.Blocks += player.Block();
    totals.RiskyShoots += player.RiskyShoot();
    totals.CriticalShoots += player.CriticalShoot();
    totals.PipePasses += player.PipePass();
    totals.SpeedPasses += player.SpeedPass();
  }
  return totals;
}

int PlayerStaticHandler::ValueOf(std::string_view player_id, int (PlayerStatics::*value)() const) const {
  const PlayerStatics* record = GetStatics(player_id);
  return record ? (record->*value)() : 0;
}

}  // namespace match
