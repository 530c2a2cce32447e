/*
 * Finds the configured tier that belongs to a league, by its type and level.
 */
#include "model/league/league_config.h"

#include "model/league/league.h"
#include "model/look_up.h"

namespace model {

std::optional<LeagueDataResponse> LeagueConfigResponse::GetLeague(const LeagueClass& league) const {
  const auto is_its_tier = [&](const LeagueDataResponse& tier) { return tier.level == league.level; };
  if (!active) return std::nullopt;
  // A substring search, so a finished league "ld" finds the daily tiers just as "d" does. The
  // cup's "t" contains neither letter and gets nothing.
  if (league.type.find(kDailyLeague) != std::string::npos) return FindCopy(daily, is_its_tier);
  if (league.type.find(kWeeklyLeague) != std::string::npos) return FindCopy(stars, is_its_tier);
  return std::nullopt;
}

std::optional<std::string> LeagueConfigResponse::GetLeagueName(const LeagueClass& league) const {
  const std::optional<LeagueDataResponse> tier = GetLeague(league);
  return tier ? std::optional(tier->name + "League") : std::nullopt;
}

}  // namespace model
