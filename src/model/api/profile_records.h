/// What the profile calls send and receive.
#pragma once

#include <string>
#include <vector>
#include "engine/json/record.h"

#include "core/account/account_records.h"
#include "model/api/league_records.h"
#include "model/items/offers.h"
#include "model/items/prize.h"
#include "model/items/purchases.h"
#include "model/profile/basket.h"
#include "model/profile/feedback.h"
#include "model/profile/quest_profile.h"
#include "model/profile/temporary_data.h"
#include "model/profile/user_meta_data.h"
#include "model/team/team_class.h"

namespace model {

// Plain records that carry profile data to and from the server, each followed by a
// BOOST_DESCRIBE_STRUCT list through which generic code finds its members by name. ProfileResponse
// is the shared core: it is a whole answer by itself after a level-up and a part of the larger
// GetProfileResponse. Where an answer has Complete(), that tests the few members which tell a
// filled record from a default one, so the initial values below matter to it.
struct ProfileResponse {
  // Has to start at 1 or lower: Complete() takes a default record for an unfilled one because 1 is
  // not above 1.
  int level = 1;
  int xp = 0;
  int coin = 0;
  int gem = 0;
  BasketResponse basket;
  std::string active_test;
  std::vector<OfferClass> offer;
  int career_step = 0;
  std::vector<PrizeResponse> remote_prize;
  TemporaryDataClass temporary_data;
  bool is_cheater = false;
  std::string notification_token;

  /// It is a whole answer only after a level-up, which never ends at level 1.
  bool Complete() const { return level > 1; }
};
// Boost.Describe knows only the members named here, so a new field has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(ProfileResponse, (),
                      (level, xp, coin, gem, basket, active_test, offer, career_step, remote_prize,
                       temporary_data, is_cheater, notification_token))

/// The signed-in user's profile, or another user's.
struct GetProfileResponse {
  std::string id;
  std::string username;
  std::string password;
  // Starts true, so a record that nothing has filled describes a guest.
  bool is_guest = true;
  bool is_active = true;
  int cup = 0;
  std::vector<core::LinkResponse> links;
  ProfileResponse profile;
  std::vector<GameItemProfileResponse> inventory;
  std::vector<LeaderBoardResponse> leaderboard;
  std::vector<LeagueResponse> league;
  TeamResponse team;
  std::vector<PlayerResponse> players;
  std::vector<PurchaseResponse> purchases;
  MetaDataResponse meta_data;
  std::vector<UserQuestClass> quests;
  std::vector<FeedbackClass> feedbacks;
  std::vector<BoosterClass> boosters;

  // Goes by the id alone. A user at level 1 is therefore a whole answer here, although
  // profile.Complete() is false for the same data.
  bool Complete() const { return !id.empty(); }
};
BOOST_DESCRIBE_STRUCT(GetProfileResponse, (),
                      (id, username, password, is_guest, is_active, cup, links, profile, inventory,
                       leaderboard, league, team, players, purchases, meta_data, quests, feedbacks, boosters))

struct GetOthersProfileRequest {
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(GetOthersProfileRequest, (), (user_id))

struct TakeRemotePrizeRequest {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(TakeRemotePrizeRequest, (), (id))

using TakeRemotePrizeResponse = TakePrizeResponse;

struct TakeSocialMediaPrizeRequest {
  /// "instagram", "telegram", "discord" or "rubika".
  std::string media;
};
BOOST_DESCRIBE_STRUCT(TakeSocialMediaPrizeRequest, (), (media))

struct OpenBasketResponse {
  BasketResponse basket;
  ItemList pack;
  std::vector<UserQuestClass> quests;

  // Either half is enough: basket.basket at 1 with an empty pack passes, and so does basket.basket
  // at 0 with one entry in the pack.
  bool Complete() const { return basket.basket > 0 || !pack.empty(); }
};
BOOST_DESCRIBE_STRUCT(OpenBasketResponse, (), (basket, pack, quests))

struct RedeemGiftCodeRequest {
  std::string gift_code;
};
BOOST_DESCRIBE_STRUCT(RedeemGiftCodeRequest, (), (gift_code))

struct SendFeedBackRequest {
  // A request whose category nobody sets carries Game.
  Categories category = Categories::Game;
  std::string feedback;
};
BOOST_DESCRIBE_STRUCT(SendFeedBackRequest, (), (category, feedback))

struct CreateReportRequest {
  /// The id of the reported user's profile.
  std::string reported;
  /// The number of the report's subject.
  int category = 0;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(CreateReportRequest, (), (reported, category, message))

}  // namespace model
