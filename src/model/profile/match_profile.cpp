/*
 * Fills one side of a match from the user's live profile, from the server's opponent answer or
 * from another side. The bool results come from the team's Clone alone, so the other fields are
 * already overwritten when one reports false.
 */
#include "model/profile/match_profile.h"

#include "model/api/match_records.h"
#include "model/profile/profile_class.h"

namespace model {

bool MatchProfileClass::SetMatchProfile(const ProfileClass& profile) {
  Cup = profile.cup;
  League.Clone(profile.league);
  Level = profile.level;
  RankCollection = profile.leaderBoard.RankCollection;
  UserMetaData = profile.userMetaData;
  return Team.Clone(profile.team);
}

void MatchProfileClass::Set(const FindMatchResponse& opponent, const GameItemDataControl& catalogue) {
  RankCollection = LeaderBoardRows(opponent.leaderboard.begin(), opponent.leaderboard.end());
  Cup = opponent.cup;
  League.Set(opponent.league);
  Level = opponent.profile.level;
  Team.Set(opponent.team, opponent.players, catalogue);
}

bool MatchProfileClass::Clone(const MatchProfileClass& side) {
  *this = side;
  // The assignment above has covered every member; the team is then cloned once more through its
  // own Clone.
  return Team.Clone(side.Team);
}

}  // namespace model
