/// What the calls that find and report a match send and receive.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/api/profile_records.h"

namespace model {

/// A new match sends `target` and `mmr_point`; a resumed one sends `id` alone.
struct FindMatchRequest {
  std::optional<std::string> id;
  std::optional<std::string> target;
  std::optional<int> mmr_point;
};
BOOST_DESCRIBE_STRUCT(FindMatchRequest, (), (id, target, mmr_point))

struct FindMatchResponse {
  std::string id;
  std::string username;
  int cup = 0;
  std::vector<LeagueResponse> league;
  std::vector<LeaderBoardResponse> leaderboard;
  ProfileResponse profile;
  TeamResponse team;
  std::vector<PlayerResponse> players;

  bool Complete() const { return !players.empty(); }
};
BOOST_DESCRIBE_STRUCT(FindMatchResponse, (), (id, username, cup, league, leaderboard, profile, team, players))

/// What the user's side did in a match; quests count these.
struct MatchTotals {
  int Aces = 0;
  int Blocks = 0;
  int RiskyShoots = 0;
  int CriticalShoots = 0;
  int PipePasses = 0;
  int SpeedPasses = 0;
};
BOOST_DESCRIBE_STRUCT(MatchTotals, (), (Aces, Blocks, RiskyShoots, CriticalShoots, PipePasses, SpeedPasses))

struct EndMatchRequest {
  int team_a = 0;
  int team_b = 0;
  int proPlayer = 0;
  int strPlayer = 0;
  std::optional<std::string> target;
  std::optional<int> overall_a;
  std::optional<int> overall_b;
  /// The tutorial's tries, as JSON text.
  std::optional<std::string> tutorial;
  std::optional<bool> double_coin;
  std::optional<bool> double_point;
  std::optional<MatchTotals> statics;
};
BOOST_DESCRIBE_STRUCT(EndMatchRequest, (),
                      (team_a, team_b, proPlayer, strPlayer, target, overall_a, overall_b, tutorial,
                       double_coin, double_point, statics))

struct EndMatchResponse {
  std::optional<ProfileResponse> profile;
  std::optional<MetaDataResponse> meta_data;
  std::vector<LeaderBoardResponse> leaderboars;
  std::vector<UserQuestClass> quests;
  /// The user's daily league.
  std::optional<LeagueResponse> league;
  int cup = 0;
  /// The user's daily points: those of the daily league, or while the user is in none, those held for it.
  int point = 0;

  bool Complete() const { return profile.has_value(); }
};
BOOST_DESCRIBE_STRUCT(EndMatchResponse, (), (profile, meta_data, leaderboars, quests, league, cup, point))

}  // namespace model
