/// A snapshot of one side of a match.
#pragma once

#include "model/league/leaderboard.h"
#include "model/league/league.h"
#include "model/profile/user_meta_data.h"
#include "model/team/team_class.h"

namespace model {

class ProfileClass;
struct FindMatchResponse;

class MatchProfileClass {
 public:
  int Level = 0;
  LeaderBoardRows RankCollection;
  model::UserMetaData UserMetaData;
  TeamClass Team;
  int Cup = 0;
  LeagueProfile League;

  /// The user's side. The match plays on copies of the cards, so its substitutions leave the lineup alone.
  bool SetMatchProfile(const ProfileClass& profile);
  /// The opponent's side.
  void Set(const FindMatchResponse& opponent, const GameItemDataControl& catalogue);
  bool Clone(const MatchProfileClass& side);
};

}  // namespace model
