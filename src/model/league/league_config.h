/// The remote record "leagueConfig": the tiers of each league, with their missions and prizes.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/items/shop_item.h"

namespace model {

class LeagueClass;

struct MissionDataResponse {
  /// Counted from 1.
  int step = 0;
  int point = 0;
  EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(MissionDataResponse, (), (step, point, earn))

/// The prize for a rank or for points, in a league or a challenge.
struct LeaguePrizeDataResponse {
  std::string id;
  std::optional<int> rank;
  std::optional<int> point;
  EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(LeaguePrizeDataResponse, (), (id, rank, point, earn))

struct LeagueDataResponse {
  int level = 0;
  std::string name;
  std::string logo;
  std::string type;
  int capacity = 0;
  /// A group needs more members than this for anybody to move up or down.
  int minMember = 0;
  int promotion = 0;
  int relegation = 0;
  std::vector<MissionDataResponse> mission;
  std::vector<LeaguePrizeDataResponse> prizes;
};
BOOST_DESCRIBE_STRUCT(LeagueDataResponse, (),
                      (level, name, logo, type, capacity, minMember, promotion, relegation, mission, prizes))

struct LeagueConfigResponse {
  bool active = false;
  std::vector<LeagueDataResponse> daily;
  /// The tiers of the weekly league.
  std::vector<LeagueDataResponse> stars;

  /// The league's tier; nothing for the cup ranking, or while leagues are switched off.
  std::optional<LeagueDataResponse> GetLeague(const LeagueClass& league) const;
  /// The key of the tier's title, such as "GoldLeague".
  std::optional<std::string> GetLeagueName(const LeagueClass& league) const;
};
BOOST_DESCRIBE_STRUCT(LeagueConfigResponse, (), (active, daily, stars))

}  // namespace model
