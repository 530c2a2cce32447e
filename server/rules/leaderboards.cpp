/*
 * Keeps the user's scores on the day, week and challenge boards, builds the tables around them and
 * queues prizes when a board's period is over. TableOf gives the rivals alone and Enter places the
 * user among them on each call, so the account stores only its own scores. CloseEndedBoards has to
 * run before AddBoardScore: an entry is found by its name alone, so new points would otherwise
 * join the score of a period that has ended.
 */
#include "server/rules/leaderboards.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/world/calendar.h"

namespace server {
namespace {

constexpr const char* kDayBoard = "DayLeaderboard";
constexpr const char* kWeekBoard = "WeekLeaderBoard";

// Day and week boards follow the calendar; any other name must be the key of an event dated at
// `time`, or the request is refused with 404.
Period PeriodAt(const Session& session, const std::string& name, UnixTime time) {
  if (name == kDayBoard) return DayOf(time);
  if (name == kWeekBoard) return WeekOf(time);
  const Json events = DatedEvents(session.world.config, time);
  const Json* event = FindEntry(events, "key", name);
  if (event == nullptr) throw Refusal("leaderboard_not_found", kNotFound);
  return PeriodOf(*event);
}

/// Without the user.
Table TableOf(const Session& session, const std::string& name, Period period) {
  const Json& rules = session.Rule("contests");
  // The top score grows with the length of the period: at 300 a day, a week gives 2100.
  // Multiplying first keeps short periods exact, as half a day gives 150, where dividing first
  // would give 0.
  const UnixTime top_score = rules.at("boardTopScorePerDay").get<int>() * (period.end - period.start) / kDay;
  // The seed is the start of the period plus the character codes of the name: "ab" from 1000 gives
  // 1000 + 97 + 98 = 1195. The same board and period thus always have the same seed, and the next
  // period has another.
  const Contest contest{
      .seed = static_cast<std::uint64_t>(std::accumulate(name.begin(), name.end(), period.start)),
      .period = period,
      .rivals = rules.at("boardRivals"),
      .top_score = static_cast<int>(top_score)};
  return session.world.rivals.TableOf(contest, session.now);
}

// A new entry keeps the period given here, while for a known one the period is ignored. Negative
// points are allowed but stop at 0: a score of 5 with -8 becomes 0.
void AddScore(Account& account, const std::string& name, Period period, int points) {
  BoardScore* entry = FindBy(account.scores, &BoardScore::name, name);
  if (entry == nullptr) entry = &account.scores.emplace_back(BoardScore{name, period});
  entry->score = std::max(0, entry->score + points);
}

void QueuePrize(Session& session, const BoardScore& ended) {
  Table table = TableOf(session, ended.name, ended.period);
  const int rank = Enter(table, session.account, ended.score);
  const Json* prize = BoardPrize(session, ended.name, rank);
  // A rank without a prize queues nothing, yet the caller still files the score among the past
  // ones.
  if (prize == nullptr) return;
  // Searched in the whole "liveOps" key, because a challenge that has ended is no longer among the
  // running events.
  const Json* challenge = FindEntry(session.Key("liveOps"), "key", ended.name);
  // Read after Enter, so the champion can be the user.
  const Standing& champion = table.front();
  session.account.prizes.push_back(
      {.id = session.world.store.NextId(),
       .type = challenge != nullptr ? "Challenge" : "Top",
       .earn = prize->at("earn"),
       .data = {.title = challenge != nullptr ? challenge->value("title", "") : ended.name,
                .challangeId = ended.name,
                .rank = rank,
                .score = ended.score,
                .champion = champion.team->id,
                .championTeam = champion.team->team.name,
                .championScore = champion.score}});
}

}  // namespace

// The same points count in full on each board: 10 points with two open challenges add 10 to four
// entries.
void AddBoardScore(Session& session, int points) {
  AddScore(session.account, kDayBoard, DayOf(session.now), points);
  AddScore(session.account, kWeekBoard, WeekOf(session.now), points);
  for (const Json& challenge : RunningEvents(session, "Challenge")) {
    AddScore(session.account, challenge.at("key"), PeriodOf(challenge), points);
  }
}

void CloseEndedBoards(Session& session) {
  Account& account = session.account;
  // The end is exclusive: a period that ends exactly now is over.
  const auto has_ended = [&](const BoardScore& entry) { return entry.period.end <= session.now; };
  for (const BoardScore& entry : account.scores) {
    if (!has_ended(entry)) continue;
    QueuePrize(session, entry);
    // Only the latest ended score of each name is kept, so the former one makes way first.
    std::erase_if(account.past_scores, [&](const BoardScore& past) { return past.name == entry.name; });
    account.past_scores.push_back(entry);
  }
  // Erased after the loop, since the loop walks this same list.
  std::erase_if(account.scores, has_ended);
}

Table CurrentTable(const Session& session, const std::string& name) {
  Table table = TableOf(session, name, PeriodAt(session, name, session.now));
  const BoardScore* own = FindBy(session.account.scores, &BoardScore::name, name);
  // A user who has not scored yet still appears, with 0.
  Enter(table, session.account, own != nullptr ? own->score : 0);
  return table;
}

Table PastTable(const Session& session, const std::string& name) {
  // One day back for the day board and one week back for any other name, challenges included.
  const Period period = PeriodAt(session, name, session.now - (name == kDayBoard ? kDay : kWeek));
  Table table = TableOf(session, name, period);
  const BoardScore* own = FindBy(session.account.past_scores, &BoardScore::name, name);
  // The stored score may be older than the period asked for. If the user last played three days
  // ago, yesterday's table shows the rivals alone.
  if (own != nullptr && own->period == period) Enter(table, session.account, own->score);
  return table;
}

Json StandingView(const std::string& name, const Standing& standing) {
  return {{"name", name},
          {"member", standing.team->id},
          {"level", standing.team->wallet.level},
          {"team_name", standing.team->team.name},
          {"team_logo", standing.team->team.logo_id},
          {"score", standing.score},
          {"rank", standing.rank}};
}

// Lists only boards on which the account has an entry, each with its stored period, so an ended
// board stays until CloseEndedBoards removes it.
Json OwnStandingsView(const Session& session) {
  Json rows = Json::array();
  for (const BoardScore& entry : session.account.scores) {
    Table table = TableOf(session, entry.name, entry.period);
    const int rank = Enter(table, session.account, entry.score);
    rows.push_back(StandingView(entry.name, {&session.account, entry.score, rank}));
  }
  return rows;
}

// The rules come first: a board named there gets null for a rank without a prize and does not fall
// back to the challenge's own list. The result points into the configuration and is not a copy.
const Json* BoardPrize(const Session& session, const std::string& name, int rank) {
  const Json& boards = session.Rule("contests").at("boardPrizes");
  if (boards.contains(name)) return FindEntry(boards.at(name), "rank", rank);
  const Json* challenge = FindEntry(session.Key("liveOps"), "key", name);
  return challenge != nullptr && challenge->contains("prize")
             ? FindEntry(challenge->at("prize"), "rank", rank)
             : nullptr;
}

}  // namespace server
