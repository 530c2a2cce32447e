/// What the league and leaderboard calls send and receive.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/items/item_response.h"
#include "model/items/shop_item.h"

namespace model {

// One row of `LeagueResponse::members`.
struct LeagueMemberResponse {
  int id = 0;
  int rank = 0;
  std::string user;
  std::string team_name;
  int team_logo = 0;
  int level = 0;
  int point = 0;
};
// Boost.Describe shows only the members listed here: a field added to the struct but not to this
// list stays unseen by code that walks the description. A listed name that matches no member does
// not compile.
BOOST_DESCRIBE_STRUCT(LeagueMemberResponse, (), (id, rank, user, team_name, team_logo, level, point))

struct UserInLeagueResponse {
  int rank = 0;
  int point = 0;
  int mission_step = 0;
  int highest_point = 0;
};
BOOST_DESCRIBE_STRUCT(UserInLeagueResponse, (), (rank, point, mission_step, highest_point))

struct LeagueResponse {
  int id = 0;
  std::string type;
  int level = 0;
  std::optional<int> parent;
  bool active = false;
  int member_count = 0;
  int end_time = 0;
  // Optional, so that having no standing differs from a standing of all zeros.
  std::optional<UserInLeagueResponse> user_in_league;
  // Absent and empty are different values here: check that the list is present before walking it.
  std::optional<std::vector<LeagueMemberResponse>> members;

  // False for a default-constructed record. Either field is enough: id 7 with an empty type
  // passes, and so does id 0 with a type that is not empty.
  bool Complete() const { return id != 0 || !type.empty(); }
};
BOOST_DESCRIBE_STRUCT(LeagueResponse, (),
                      (id, type, level, parent, active, member_count, end_time, user_in_league, members))

struct GetLeagueRequest {
  int league_id = 0;
  std::optional<int> member_count;
};
BOOST_DESCRIBE_STRUCT(GetLeagueRequest, (), (league_id, member_count))

struct MissionPrizeRequest {
  int league_id = 0;
};
BOOST_DESCRIBE_STRUCT(MissionPrizeRequest, (), (league_id))

/// `ItemResponseHandler` splits it into packs and loose entries.
struct MissionPrizeResponse {
  ItemList mission_prize;
};
BOOST_DESCRIBE_STRUCT(MissionPrizeResponse, (), (mission_prize))

/// Asks for the season prize of a finished league.
struct TakePrizeRequest {
  int league_id = 0;
};
BOOST_DESCRIBE_STRUCT(TakePrizeRequest, (), (league_id))

/// What every leaderboard entry says about its user.
struct LeaderBoardStanding {
  /// The user's id.
  std::string member;
  int level = 0;
  std::string team_name;
  int team_logo = 0;
  int score = 0;
  int rank = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardStanding, (), (member, level, team_name, team_logo, score, rank))

struct LeaderBoardResponse : LeaderBoardStanding {
  /// The board's name.
  std::string name;
};
// The base is named in the second argument so that its six described members come along; with that
// list empty, only `name` would be described.
BOOST_DESCRIBE_STRUCT(LeaderBoardResponse, (LeaderBoardStanding), (name))

struct PastLeadersResponse : LeaderBoardStanding {
  std::string prize;
  bool take_prize = false;
};
BOOST_DESCRIBE_STRUCT(PastLeadersResponse, (LeaderBoardStanding), (prize, take_prize))

struct LeaderBoardRequest {
  std::string leaderboard_name;
  /// "top", "around" or "one".
  std::string type;
  std::optional<std::string> user_id;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardRequest, (), (leaderboard_name, type, user_id))

struct PastLeadersRequest {
  std::string leaderboard_name;
};
BOOST_DESCRIBE_STRUCT(PastLeadersRequest, (), (leaderboard_name))

struct TakeLeaderBoardPrizeRequest {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(TakeLeaderBoardPrizeRequest, (), (id))

struct TakePrizeResponse {
  // The items sit under `earn`, unlike the bare list that `kTakeLeaguePrize` brings.
  ItemList earn;
};
BOOST_DESCRIBE_STRUCT(TakePrizeResponse, (), (earn))

struct LeaderboardPrizeDataResponse {
  int rank = 0;
  // An `EarnShopClass`, not the `ItemList` that the prize replies above hold.
  EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(LeaderboardPrizeDataResponse, (), (rank, earn))

}  // namespace model
