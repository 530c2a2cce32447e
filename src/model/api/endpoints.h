/// The backend's endpoints for everything but the account and the configuration.
#pragma once

#include "core/http/new_folder.h"
#include "model/api/club_records.h"
#include "model/api/event_records.h"
#include "model/api/league_records.h"
#include "model/api/match_records.h"
#include "model/api/profile_records.h"
#include "model/profile/career.h"

namespace model {

/// The backend client; the menu scene must be loaded.
inline core::NewFolder& Backend() { return *core::NewFolder::Instance; }

namespace api {

using core::Endpoint;
using core::Method;
using core::NoBody;
using core::Overlay;

// Runs with its overlay hidden, while `kGetOthersProfile` leaves that field to its default, though
// both bring a `GetProfileResponse`. Being `inline constexpr`, an endpoint here is one object
// shared by the files that include this header.
inline constexpr Endpoint<NoBody, GetProfileResponse> kGetProfile{Method::GET, "/api/profile/get/",
                                                                  Overlay::Hidden};
// Without a body the request cannot name a level. The reply is a bare `ProfileResponse`, not the
// `GetProfileResponse` of `kGetProfile`, so a handler typed on one record does not fit the other.
inline constexpr Endpoint<NoBody, ProfileResponse> kUserLevelUp{Method::PATCH, "/api/profile/levelup/"};
inline constexpr Endpoint<TakeRemotePrizeRequest, TakeRemotePrizeResponse> kTakeRemotePrize{
    Method::PATCH, "/api/profile/remoteprize/"};
inline constexpr Endpoint<TakeSocialMediaPrizeRequest, ItemList> kTakeSocialMediaPrize{
    Method::POST, "/api/profile/social/"};
inline constexpr Endpoint<NoBody, CareerPrizeResponse> kTakeCareerPrize{Method::POST, "/api/profile/career/"};
inline constexpr Endpoint<GetOthersProfileRequest, GetProfileResponse> kGetOthersProfile{
    Method::GET, "/api/profile/others/"};
inline constexpr Endpoint<NoBody, OpenBasketResponse> kOpenBasket{Method::PATCH, "/api/profile/basket/"};
inline constexpr Endpoint<NoBody, BasketResponse> kDecreaseDayBasket{Method::PATCH, "/api/profile/decrease/"};
inline constexpr Endpoint<RedeemGiftCodeRequest, ItemList> kRedeemGiftCode{Method::POST, "/api/gift/redeem/"};
// The fields are positional: `Overlay::Shown` has to be written out here to reach the fourth one,
// `core::kCreated`.
inline constexpr Endpoint<SendFeedBackRequest, std::string> kSendFeedback{Method::POST, "/api/feedback/send/",
                                                                          Overlay::Shown, core::kCreated};
inline constexpr Endpoint<CreateReportRequest, std::string> kCreateReport{Method::POST, "/api/report/create/",
                                                                          Overlay::Shown, core::kCreated};

inline constexpr Endpoint<FindMatchRequest, FindMatchResponse> kFindMatch{Method::GET, "/api/match/find/"};
inline constexpr Endpoint<EndMatchRequest, EndMatchResponse> kEndMatch{Method::PATCH, "/api/match/end/"};

inline constexpr Endpoint<ChangeArrangeRequest, ChangeArrangeResponse> kChangeArrange{Method::PATCH,
                                                                                      "/api/team/arrange/"};
// `ChangeTeamNameResponse` is an alias of the request, so the reply is read as a record with the
// same single `name`; a field added to one is added to both.
inline constexpr Endpoint<ChangeTeamNameRequest, ChangeTeamNameResponse> kChangeTeamName{Method::PATCH,
                                                                                         "/api/team/name/"};
// One reply carries the profile, the player and the quests together; its `Complete` holds only
// when `player.level` is above 0.
inline constexpr Endpoint<PlayerLevelUpRequest, PlayerLevelUpResponse> kPlayerLevelUp{Method::PATCH,
                                                                                      "/api/player/levelup/"};
// Names the player by `player_id`, while `kAddCard` and `kPlayerLevelUp` name a card by its `pk`.
// Both are plain strings, so the compiler does not catch one passed for the other.
inline constexpr Endpoint<BuyPlayerRequest, PlayerResponse> kBuyPlayer{Method::POST, "/api/player/create/",
                                                                       Overlay::Shown, core::kCreated};
inline constexpr Endpoint<AddCardRequest, PlayerResponse> kAddCard{Method::PATCH, "/api/player/card/"};

inline constexpr Endpoint<CreatePurchaseRequest, CreatePurchaseResponse> kCreatePurchase{
    Method::POST, "/api/purchase/purchase/", Overlay::Shown, core::kCreated};
inline constexpr Endpoint<NoBody, std::vector<OfferClass>> kChangeOffer{Method::PATCH,
                                                                        "/api/profile/changeoffer/"};
// The body is a list, so one call can add several items, and the single reply holds one `cost` and
// one `earn` for the whole list. A lone item still has to be wrapped in a vector.
inline constexpr Endpoint<std::vector<GameItemAddRequest>, GameItemAddResponse> kAddGameItems{
    Method::POST, "/api/inventory/add/", Overlay::Shown, core::kCreated};
// Names `core::ErrorResponse` as its third type, which the other endpoints leave to its default. A
// request that sets only `ball` leaves the kits, logo and skin as they are.
inline constexpr Endpoint<GameItemSelectRequest, std::vector<GameItemProfileResponse>, core::ErrorResponse>
    kSelectGameItems{Method::PATCH, "/api/inventory/select/"};

inline constexpr Endpoint<GetLeagueRequest, LeagueResponse> kGetLeague{Method::GET, "/api/league/get/",
                                                                       Overlay::Hidden};
// Takes no league id and brings a list, where `kGetLeague` brings a single `LeagueResponse`.
inline constexpr Endpoint<NoBody, std::vector<LeagueResponse>> kJoinLeague{Method::POST, "/api/league/join/"};
inline constexpr Endpoint<MissionPrizeRequest, MissionPrizeResponse> kTakeMissionPrize{
    Method::POST, "/api/league/mission/"};
// Brings a bare `ItemList`; `TakePrizeResponse` belongs to `kTakeLeaderBoardPrize`, although the
// request here is a `TakePrizeRequest`.
inline constexpr Endpoint<TakePrizeRequest, ItemList> kTakeLeaguePrize{Method::POST, "/api/profile/prize/"};
inline constexpr Endpoint<LeaderBoardRequest, std::vector<LeaderBoardResponse>> kGetLeaderBoard{
    Method::GET, "/api/leaderboard/get/"};
inline constexpr Endpoint<PastLeadersRequest, std::vector<PastLeadersResponse>> kGetPastLeaders{
    Method::GET, "/api/leaderboard/past/"};
inline constexpr Endpoint<NoBody, std::vector<PrizeResponse>> kCheckLeaderBoardPrize{
    Method::GET, "/api/leaderboard/prize/", Overlay::Hidden};
inline constexpr Endpoint<TakeLeaderBoardPrizeRequest, TakePrizeResponse> kTakeLeaderBoardPrize{
    Method::PATCH, "/api/leaderboard/take/"};
// A reply with an empty `earn` still counts as complete when `temporary_data.challengeTakenPrize`
// has entries.
inline constexpr Endpoint<ChallengePrizeRequest, CarnivalPrizeResponse> kTakeChallengePrize{
    Method::POST, "/api/liveops/prize/"};
inline constexpr Endpoint<QuestPrizeRequest, QuestPrizeResponse> kTakeQuestPrize{Method::POST,
                                                                                 "/api/quest/take/"};

}  // namespace api
}  // namespace model
