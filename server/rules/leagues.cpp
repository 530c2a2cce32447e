/*
 * Carries the user's daily and weekly seasons from start to reward and builds the JSON views of
 * their groups. A season runs while its final rank is 0, is closed with a rank and a record, and
 * gets an "l" before its type once a successor starts. CloseEndedSeasons has to run before
 * JoinSeasons, which takes a season without a final rank for a running one. The table of computer
 * teams is asked for anew at each use, and the user is then entered by score.
 */
#include "server/rules/leagues.h"

#include <nlohmann/json.hpp>

#include "server/lookup.h"

namespace server {
namespace {

const char* ListName(const Season& season) { return season.type.ends_with('d') ? "daily" : "stars"; }

int TierCount(const Session& session, const Season& season) {
  return static_cast<int>(session.Key("leagueConfig").at(ListName(season)).size());
}

/// The first entry of a list of "victoryPrize", as a match pays it; 0 without one.
int MatchPoints(const Session& session, const char* key) {
  const auto values = session.Key("victoryPrize").value(key, std::vector<int>{});
  return values.empty() ? 0 : values.front();
}

/// Without the user. The daily points of the computer teams are those that their matches have paid.
Table TableOf(const Session& session, const Season& season) {
  const Json& top_scores = session.Rule("contests").at("leagueTopScore").at(ListName(season));
  const bool daily = season.type.ends_with('d');
  // Id and start make the seed, so a season describes the same contest whenever it is viewed or
  // closed. One place of the capacity is left for the user. Strength stays below 1: of four tiers,
  // level 1 gives 0 and level 4 gives 0.75.
  const Contest contest{.seed = static_cast<std::uint64_t>(season.id + season.period.start),
                        .period = season.period,
                        .rivals = TierOf(session, season).at("capacity").get<int>() - 1,
                        .top_score = top_scores.at(static_cast<std::size_t>(season.level - 1)),
                        .strength = (season.level - 1.0) / TierCount(session, season),
                        .win_points = daily ? MatchPoints(session, "winPoint") : 0,
                        .loss_points = daily ? MatchPoints(session, "lossPoint") : 0};
  return session.world.rivals.TableOf(contest, session.now);
}

// The final rank marks the season as ended. The record counts as taken unless there is something
// to collect, which needs both a prize for the rank and a score above 0.
void Close(Session& session, Season& season) {
  Table table = TableOf(session, season);
  season.final_rank = Enter(table, session.account, season.point);
  SeasonRecord record{season.id, season.level, season.type, season.final_rank, season.point};
  const Json* prize = FindEntry(TierOf(session, season).at("prizes"), "rank", season.final_rank);
  if (prize != nullptr && season.point > 0) {
    record.prize = prize->at("earn");
    record.take = false;
  }
  session.account.season_records.push_back(record);
}

// With a capacity of 50 and a relegation of 10 the last safe rank is 40, so rank 41 goes down. The
// clamp keeps the lowest and the highest tier in place.
int NextLevel(const Session& session, const Season& ended) {
  const Json& tier = TierOf(session, ended);
  const int last_safe_rank = tier.at("capacity").get<int>() - tier.at("relegation").get<int>();
  int level = ended.level;
  if (ended.final_rank <= tier.at("promotion")) ++level;
  if (ended.final_rank > last_safe_rank) --level;
  return std::clamp(level, 1, TierCount(session, ended));
}

void Join(Session& session, const std::string& type, Period period) {
  std::vector<Season>& seasons = session.account.seasons;
  int level = 1;
  if (const Season* current = FindBy(seasons, &Season::type, type)) {
    if (current->final_rank == 0) return;
    // The level is worked out before the erasing, which may move the seasons and leave `current`
    // pointing at the wrong one; hence the second search below.
    level = NextLevel(session, *current);
    std::erase_if(seasons, [&](const Season& season) { return season.type == "l" + type; });
    FindBy(seasons, &Season::type, type)->type = "l" + type;
  }
  seasons.push_back({.id = session.world.store.NextId(), .type = type, .level = level, .period = period});
}

// False when no season of that type is running. Points may be negative, but the score stops at 0:
// 20 points and a loss of 30 leave 0, while the highest score stays.
bool AddPoints(Account& account, const char* type, int points) {
  Season* season = FindBy(account.seasons, &Season::type, type);
  if (season == nullptr || season->final_rank != 0) return false;
  season->point = std::max(0, season->point + points);
  season->highest_point = std::max(season->highest_point, season->point);
  return true;
}

Json MembersView(const Table& table, int rows) {
  Json members = Json::array();
  for (const auto& [team, score, rank] : table) {
    // Relies on the table being sorted by rank.
    if (rank > rows) break;
    members.push_back({{"id", std::stoi(team->id)},
                       {"rank", rank},
                       {"user", team->id},
                       {"team_name", team->team.name},
                       {"team_logo", team->team.logo_id},
                       {"level", team->wallet.level},
                       {"point", score}});
  }
  return members;
}

// Takes the table by value, since the user is entered into it before the members are counted and
// listed.
Json GroupView(const Session& session, const Season& season, Table table, int rows) {
  const int rank = Enter(table, session.account, season.point);
  return {{"id", season.id},
          {"type", season.type},
          {"level", season.level},
          {"active", season.final_rank == 0},
          {"member_count", table.size()},
          {"end_time", season.period.end},
          {"user_in_league",
           {{"rank", rank},
            {"point", season.point},
            {"mission_step", season.mission_step},
            {"highest_point", season.highest_point}}},
          {"members", MembersView(table, rows)}};
}

}  // namespace

const Json& TierOf(const Session& session, const Season& season) {
  return session.Key("leagueConfig").at(ListName(season)).at(static_cast<std::size_t>(season.level - 1));
}

void CloseEndedSeasons(Session& session) {
  for (Season& season : session.account.seasons) {
    // The check for rank 0 keeps a season from being closed, and recorded, twice.
    if (season.final_rank == 0 && season.period.end <= session.now) Close(session, season);
  }
}

void JoinSeasons(Session& session) {
  Join(session, "d", DayOf(session.now));
  Join(session, "w", WeekOf(session.now));
  // After the joins a daily season is running, so the saved points find a place. They are zeroed
  // first, or a later call would add them again.
  AddDailyPoints(session.account, std::exchange(session.account.unplaced_points, 0));
}

void AddDailyPoints(Account& account, int points) {
  if (!AddPoints(account, "d", points))
    account.unplaced_points = std::max(0, account.unplaced_points + points);
}

void AddStars(Account& account, int stars) { AddPoints(account, "w", stars); }

Json SeasonView(const Session& session, const Season& season, int rows) {
  return GroupView(session, season, TableOf(session, season), rows);
}

Json CupRankingView(const Session& session, int rows) {
  // A season made up for the view only. Its final rank stays 0, so it shows as active, and its
  // table comes from the cup, so no tier is looked up.
  const Season ranking{.id = kCupRankingId,
                       .type = "t",
                       .period = {0, -1},
                       .point = session.account.wallet.cup,
                       .highest_point = session.account.statistics.highest_trophy};
  return GroupView(session, ranking, session.world.rivals.CupTable(), rows);
}

Json LeaguesView(const Session& session) {
  Json leagues = Json::array();
  for (const char* type : {"d", "w", "ld", "lw"}) {
    const Season* season = FindBy(session.account.seasons, &Season::type, type);
    if (season != nullptr) leagues.push_back(SeasonView(session, *season, kDefaultRows));
  }
  if (!leagues.empty()) leagues.push_back(CupRankingView(session, kDefaultRows));
  return leagues;
}

}  // namespace server
