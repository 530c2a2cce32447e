/*
 * Moves a whole user state in and out of ProfileClass: a server answer spreads over the
 * sub-records, and the two Clone overloads fill a profile from a match side or from another
 * profile. It also decides when the lineup has to be sent again.
 */
#include "model/profile/profile_class.h"

#include "model/profile/match_profile.h"
#include "model/profile/profile_handler.h"

namespace model {

void ProfileClass::Set(const GetProfileResponse& answer, const GameItemDataControl& catalogue) {
  const ProfileResponse& block = answer.profile;
  id = answer.id;
  leaderBoard.Set(answer.leaderboard);
  league.Set(answer.league);
  cup = answer.cup;
  level = block.level;
  xp = block.xp;
  coin = block.coin;
  gem = block.gem;
  career.Set(block.career_step);
  basket.Set(block.basket);
  userMetaData.Set(answer.meta_data);
  gameItem.Set(answer.inventory);
  activeTest = block.active_test;
  offer.OfferCollection = block.offer;
  team.Set(answer.team, answer.players, catalogue);
  purchase.Set(answer.purchases);
  quest.Set(answer.quests);
  feedback.Set(answer.feedbacks);
  temporaryData.Set(block.temporary_data);
  booster.Set(answer.boosters);
  isCheater = block.is_cheater;
  notificationToken = block.notification_token;
}

// A match side knows no id, wallet or purchases, so these are reset instead of keeping what this
// object held before. Members not named here, such as quest and booster, keep their old values.
bool ProfileClass::Clone(const MatchProfileClass& side) {
  id.clear();
  level = side.Level;
  coin = gem = xp = 0;
  cup = side.Cup;
  leaderBoard.RankCollection = side.RankCollection;
  basket = {};
  userMetaData = side.UserMetaData;
  purchase = {};
  league.Clone(side.League);
  return team.Clone(side.Team);
}

bool ProfileClass::Clone(const ProfileClass& profile) {
  id = profile.id;
  level = profile.level;
  xp = profile.xp;
  coin = profile.coin;
  gem = profile.gem;
  cup = profile.cup;
  basket = profile.basket;
  leaderBoard = profile.leaderBoard;
  userMetaData = profile.userMetaData;
  temporaryData = profile.temporaryData;
  booster = profile.booster;
  isCheater = profile.isCheater;
  notificationToken = profile.notificationToken;
  league.Clone(profile.league);
  career.Clone(profile.career);
  // The && stops at the first failure: if the purchases can't be cloned, the team keeps its
  // earlier content.
  return purchase.Clone(profile.purchase) && team.Clone(profile.team);
}

// UserProfile() dereferences Instance, so the null test has to come first. The profile is
// recognised by address, which means that even an exact clone of it sends nothing.
void ProfileClass::CheckNeedUpdateMMR() const {
  // The arrangement goes to the signed-in user's account, so another profile's team must not be sent.
  if (!ProfileHandler::Instance || this != &UserProfile()) return;
  if (team.GetMmrPoint() != UserProfile().userMetaData.mmrPoint) team.ChangeArrange();
}

}  // namespace model
