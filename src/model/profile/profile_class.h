/// One user's whole game state.
#pragma once

#include <string>

#include "model/api/profile_records.h"
#include "model/items/inventory.h"
#include "model/league/leaderboard.h"
#include "model/league/league.h"
#include "model/profile/career.h"

namespace model {

class MatchProfileClass;

/// A reload refills the sub-records in place, so references to them stay good. Their look-ups answer with
/// a copy or a shared pointer, which a reload cannot spoil either.
class ProfileClass {
 public:
  std::string id;
  int level = 0;
  int xp = 0;
  int coin = 0;
  int gem = 0;
  int cup = 0;
  BasketClass basket;
  LeaderBoardProfile leaderBoard;
  LeagueProfile league;
  CareerProfile career;
  UserMetaData userMetaData;
  PurchaseProfile purchase;
  TeamClass team;
  /// The A/B test that the account takes part in; empty when there is none.
  std::string activeTest;
  OfferProfile offer;
  GameItemProfile gameItem;
  QuestProfile quest;
  FeedbackProfile feedback;
  TemporaryDataProfile temporaryData;
  BoosterProfile booster;
  bool isCheater = false;
  std::string notificationToken;

  /// The user's points in the daily league.
  int Point() const { return league.GetPoint(); }

  void Set(const GetProfileResponse& answer, const GameItemDataControl& catalogue);
  /// Becomes a copy for viewing one side of a match.
  bool Clone(const MatchProfileClass& side);
  bool Clone(const ProfileClass& profile);
  /// Sends the lineup again when the server holds another MMR for it; only the signed-in user's profile does.
  void CheckNeedUpdateMMR() const;
};

}  // namespace model
