/*
 * Answers questions about leagues and leaderboards, and lets a user join the leagues. The
 * endpoints check the request and pick rows, while the standings come from the rules code as
 * tables whose rows point at a team. Distances and cut-offs go by the rank in a row, not by its
 * place in the table.
 */
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/lookup.h"
#include "server/rules/leaderboards.h"
#include "server/rules/leagues.h"

namespace server::api {
namespace {

constexpr int kMostRows = 500;
constexpr int kRowsAround = 5;
constexpr int kPastLeaders = 10;

}  // namespace

Json GetLeague(Call& call) {
  const int id = call.in.Int("league_id");
  const int rows = call.in.IntOr("member_count", kDefaultRows, 1, kMostRows);
  // The cup ranking has no season of its own to find, so its id is caught first. An account
  // without seasons falls through to the search.
  if (id == kCupRankingId && !call.account.seasons.empty()) return CupRankingView(call, rows);
  const Season* season = FindBy(call.account.seasons, &Season::id, id);
  if (season == nullptr) throw Refusal("league_not_found", kNotFound);
  return SeasonView(call, *season, rows);
}

Json JoinLeagues(Call& call) {
  if (!call.PastTutorial()) throw Refusal("tutorial_not_finished");
  JoinSeasons(call);
  return LeaguesView(call);
}

Json GetLeaderboard(Call& call) {
  const std::string name = call.in.Text("leaderboard_name");
  const std::string type = call.in.Text("type");
  if (type != "top" && type != "around" && type != "one") throw Refusal("type_not_valid");
  const Table table = CurrentTable(call, name);
  const std::string user_id = call.in.Has("user_id") ? call.in.Text("user_id") : call.account.id;
  const auto centre = std::ranges::find(table, user_id, [](const Standing& row) { return row.team->id; });
  // With "one" the reach is 0, which leaves the rows of the user's own rank. With "around" a user
  // at rank 12 gets ranks 7 to 17.
  const int reach = type == "around" ? kRowsAround : 0;

  Json rows = Json::array();
  for (const Standing& row : table) {
    // A user who is not in the table has no centre, so "around" and "one" answer with an empty
    // list. The end check must come before centre is read.
    const bool is_near = centre != table.end() && std::abs(row.rank - centre->rank) <= reach;
    if (type == "top" || is_near) rows.push_back(StandingView(name, row));
  }
  return rows;
}

Json PastLeaders(Call& call) {
  const std::string name = call.in.Text("leaderboard_name");
  const bool prize_waits = std::ranges::any_of(
      call.account.prizes, [&](const QueuedPrize& prize) { return prize.data.challangeId == name; });
  Json rows = Json::array();
  for (const Standing& row : PastTable(call, name)) {
    // Stopping here relies on the table being ordered by rising rank.
    if (row.rank > kPastLeaders) break;
    const Json* prize = BoardPrize(call, name, row.rank);
    const Bundle bundle = prize != nullptr ? prize->at("earn").get<Bundle>() : Bundle{};
    rows.emplace_back(StandingView(name, row))
        .update({{"prize", bundle.pack.empty() ? "" : bundle.pack.front()},
                 {"take_prize", row.team != &call.account || !prize_waits}});
  }
  return rows;
}

}  // namespace server::api
