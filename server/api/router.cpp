/*
 * Takes a request from its path to a reply. Paths under /stories/ are answered with pictures; all
 * others are looked up in a fixed table, authenticated unless open, and run inside one transaction
 * on a local copy of the account. That copy is saved and the transaction committed only if nothing
 * is thrown past Run. Answer turns whatever escapes into an error reply.
 */
#include "server/api/router.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/api/endpoints.h"
#include "server/lookup.h"
#include "server/rules/upkeep.h"

namespace server {
namespace {

// Open routes need no token. Tester routes need one like User routes do, and exist only while the
// world is in test mode.
enum class Access : std::uint8_t { Open, User, Tester };

struct Route {
  std::string_view method;
  std::string_view path;
  Json (*endpoint)(Call&);
  // The status of an endpoint that returns normally; refusals bring their own.
  int success = kOk;
  Access access = Access::User;
};

// The lookup goes by path alone and takes the first match, so a path can stand here once, with one
// method.
constexpr auto kRoutes = std::to_array<Route>({
    {"POST", "/api/profile/create/", api::CreateGuest, kCreated, Access::Open},
    {"POST", "/api/jwt/login/", api::LogIn, kOk, Access::Open},
    {"POST", "/api/jwt/refresh/", api::RefreshToken, kOk, Access::Open},
    {"POST", "/api/user/forget/", api::ForgetPassword, kOk, Access::Open},
    {"POST", "/api/user/resetpassword/", api::ResetPassword, kOk, Access::Open},
    {"PATCH", "/api/user/register/", api::Register},
    {"PATCH", "/api/user/password/", api::ChangePassword},
    {"POST", "/api/user/email/", api::SubmitEmail},
    {"POST", "/api/user/verify/", api::VerifyEmail},

    {"GET", "/api/config/initial/", api::InitialConfig},
    {"GET", "/api/config/key/", api::ConfigKey},
    {"GET", "/api/profile/get/", api::OwnProfile},
    {"GET", "/api/profile/others/", api::OthersProfile},
    {"PATCH", "/api/profile/levelup/", api::LevelUpUser},
    {"POST", "/api/feedback/send/", api::SendFeedback, kCreated},
    {"POST", "/api/report/create/", api::ReportUser, kCreated},

    {"PATCH", "/api/team/arrange/", api::Arrange},
    {"PATCH", "/api/team/name/", api::RenameTeam},
    {"PATCH", "/api/player/levelup/", api::LevelUpPlayer},

    {"POST", "/api/purchase/purchase/", api::Buy, kCreated},
    {"PATCH", "/api/profile/changeoffer/", api::ChangeOffer},
    {"POST", "/api/inventory/add/", api::BuyClubItems, kCreated},
    {"PATCH", "/api/inventory/select/", api::SelectClubItems},

    {"GET", "/api/match/find/", api::FindMatch},
    {"PATCH", "/api/match/end/", api::EndMatch},
    {"PATCH", "/api/profile/basket/", api::OpenBasket},
    {"PATCH", "/api/profile/decrease/", api::AllowExtraBasket},

    {"GET", "/api/league/get/", api::GetLeague},
    {"POST", "/api/league/join/", api::JoinLeagues},
    {"GET", "/api/leaderboard/get/", api::GetLeaderboard},
    {"GET", "/api/leaderboard/past/", api::PastLeaders},

    {"POST", "/api/league/mission/", api::TakeMissionPrize},
    {"POST", "/api/profile/prize/", api::TakeSeasonPrize},
    {"GET", "/api/leaderboard/prize/", api::ListLeaderboardPrizes},
    {"PATCH", "/api/leaderboard/take/", api::TakeQueuedPrize},
    {"PATCH", "/api/profile/remoteprize/", api::TakeQueuedPrize},
    {"POST", "/api/profile/career/", api::TakeCareerPrize},
    {"POST", "/api/profile/social/", api::TakeSocialPrize},
    {"POST", "/api/liveops/prize/", api::TakeCarnivalPrize},
    {"POST", "/api/quest/take/", api::TakeQuestPrize},
    {"POST", "/api/gift/redeem/", api::RedeemGiftCode},

    {"PATCH", "/api/profile/activetest/", api::SwitchActiveTest, kOk, Access::Tester},
    {"POST", "/api/player/create/", api::CreatePlayer, kCreated, Access::Tester},
    {"PATCH", "/api/player/card/", api::AddCard, kOk, Access::Tester},
});

constexpr std::string_view kStories = "/stories/";

const Route& RouteOf(const World& world, const Request& request) {
  const Route* route = FindBy(kRoutes, &Route::path, request.path);
  // Outside test mode a tester route gives the same 404 as an unknown path, before its method is
  // looked at, so the answer does not reveal it.
  if (route == nullptr || (route->access == Access::Tester && !world.test_mode)) {
    throw Refusal("not_found", kNotFound);
  }
  if (route->method != request.method) throw Refusal("method_not_allowed", kMethodNotAllowed);
  return *route;
}

Account Authenticate(World& world, const Request& request, UnixTime now) {
  constexpr std::string_view kScheme = "Bearer ";
  // The scheme is matched with its case and its one space; a header that ends right after it
  // carries no token.
  if (!request.authorization.starts_with(kScheme) || request.authorization == kScheme) {
    throw Refusal::Unauthorized("bad_authorization_header");
  }
  auto account =
      world.store.AccountByToken(request.authorization.substr(kScheme.size()), TokenKind::Access, now);
  if (!account) throw Refusal::Unauthorized("token_not_valid");
  if (!account->login.active) throw Refusal::Unauthorized("user_inactive");
  return std::move(*account);
}

Json ParseBody(const Request& request) {
  // With exceptions off, broken text parses to a discarded value, which is not structured and so
  // is refused, as is a bare number or string. Arrays pass, because BuyClubItems takes a list as
  // its whole body. An empty body reads as an empty object.
  Json body = request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
  if (!body.is_structured()) throw Refusal("malformed_json");
  return body;
}

// A WrongCode becomes a normal reply here, so CallEndpoint goes on to save and commit what the
// endpoint changed before throwing it. Other exceptions pass through and skip both.
Reply Run(const Route& route, Call& call) {
  try {
    // Bytes that are not valid UTF-8 are replaced in the output; by default dump would throw on
    // them and fail the whole request.
    return {route.success, route.endpoint(call).dump(-1, ' ', false, Json::error_handler_t::replace)};
  } catch (const WrongCode& refusal) {
    return refusal.ToReply();
  }
}

Reply CallEndpoint(World& world, const Request& request) {
  const Route& route = RouteOf(world, request);
  // Read once, so that the token check, the upkeep and the endpoint agree on the time.
  const UnixTime now = world.clock.Now();
  // Begun before the account is read, so that reading and saving it fall into the same
  // transaction.
  Transaction transaction = world.store.Begin();
  Account account = route.access == Access::Open ? Account{} : Authenticate(world, request, now);
  const Json body = ParseBody(request);
  Call call{{world, account, now}, request, Fields(body)};
  // Runs before the endpoint, which therefore sees an account brought up to now. Open routes have
  // no account loaded yet.
  if (route.access != Access::Open) CatchUp(call);
  Reply reply = Run(route, call);
  // On an open route the account starts empty and is saved only if the endpoint gave it an id.
  // Saving applies to GET routes too, as upkeep and InitialConfig change the account.
  if (!account.id.empty()) world.store.Save(account);
  transaction.Commit();
  return reply;
}

Reply StoryPicture(const World& world, const Request& request) {
  // The rest of the path is the picture's name: "/stories/a.png" asks for "a.png". Pictures need
  // no token and open no transaction.
  auto picture = world.config.StoryPicture(request.path.substr(kStories.size()));
  if (!picture) throw Refusal("not_found", kNotFound);
  return {kOk, std::move(*picture), "image/png"};
}

}  // namespace

Reply Answer(World& world, const Request& request) {
  try {
    return request.path.starts_with(kStories) ? StoryPicture(world, request) : CallEndpoint(world, request);
  } catch (const Refusal& refusal) {
    return refusal.ToReply();
  } catch (const std::exception& failure) {
    // The details go to the log, while the client gets a fixed text. JSON errors from a missing
    // key in the configuration end here as well.
    fmt::print(stderr, "server: {} failed: {}\n", request.path, failure.what());
    return {kInternalError, R"({"error":"internal_error"})"};
  }
}

}  // namespace server
