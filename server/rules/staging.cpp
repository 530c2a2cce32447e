/*
 * Writes a wanted state straight into an account, field by field, where play would have built it
 * up. Stage first catches the account up with the clock, then sets counters, cards and lineup, and
 * last the leagues, events and prizes. Values that the state leaves out are mostly kept as they
 * are.
 */
#include "server/rules/staging.h"

#include <nlohmann/json.hpp>

#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/rules/leaderboards.h"
#include "server/rules/leagues.h"
#include "server/rules/ledger.h"
#include "server/rules/upkeep.h"

namespace server {
namespace {

// An absent value leaves the field alone, which is how a state can set just a few of them.
template <typename T>
void Take(T& field, const std::optional<T>& wanted) {
  if (wanted) field = *wanted;
}

void StageCounters(Account& account, const AccountState& state) {
  Statistics& statistics = account.statistics;
  Take(statistics.play_count, state.played);
  Take(statistics.win_count, state.won);
  Take(statistics.login_count, state.login_count);
  Take(account.wallet.level, state.level);
  Take(account.wallet.xp, state.xp);
  Take(account.wallet.coin, state.coin);
  Take(account.wallet.gem, state.gem);
  Take(account.wallet.cup, state.cup);
  Take(account.basket.ball, state.balls);
  Take(account.basket.basket, state.baskets_opened);
  Take(account.team.name, state.team_name);
  // Keeps the numbers consistent when only one was given: 29 wins raise a play count of 10 to 29.
  // It must follow the assignments above.
  statistics.play_count = std::max(statistics.play_count, statistics.win_count);
  statistics.highest_trophy = std::max(statistics.highest_trophy, account.wallet.cup);
}

void StageLeagues(Session& session, int points) {
  // Makes sure that both leagues have a running season to put the points in.
  JoinSeasons(session);
  for (Season& season : session.account.seasons) {
    if (season.final_rank == 0) season.point = season.highest_point = points;
  }
  // Old scores go first, so that they have no part in the staged one.
  session.account.scores.clear();
  AddBoardScore(session, points);
}

void StageCarnivals(Session& session, const AccountState& state) {
  for (const Json& carnival : RunningEvents(session, "Carnival")) {
    Take(ProgressIn(session.account.carnivals, carnival.at("id"), carnival).points, state.challenge_points);
  }
  if (!state.quest_progress) return;
  // No deeds are passed; the call serves for its result, which names the quest days to stage.
  // Quests of one day with the same condition share a counter.
  for (const Json& today : CountDeeds(session, {})) {
    const Json* day = FindEntry(session.Key("quest"), "id", today.at("quest_id"));
    EventProgress* progress = FindBy(session.account.quests, &EventProgress::id, day->value("id", ""));
    for (const Json& quest : day->at("quests"))
      progress->counters[quest.at("condition")] = *state.quest_progress;
  }
}

void QueueChallengeWin(Session& session) {
  constexpr int kScore = 1860;
  const Json* challenge = FindEntry(session.Key("liveOps"), "type", "Challenge");
  const Json* prize = challenge != nullptr ? BoardPrize(session, challenge->at("key"), 1) : nullptr;
  if (prize == nullptr) throw std::runtime_error("no challenge has a first prize");
  Account& account = session.account;
  // The user is their own champion, hence the same score twice. The values are given by position
  // and must follow the field order of PrizeDetails.
  const PrizeDetails details{
      challenge->at("title"), challenge->at("key"), 1, kScore, account.id, account.team.name, kScore};
  account.prizes.push_back({session.world.store.NextId(), "Challenge", prize->at("earn"), details});
}

}  // namespace

// The lineup's players are among the cards here. One who was not would get a card without
// duplicates from CardOf.
AccountState AccountState::Veteran() {
  return {.played = 42,
          .won = 29,
          .level = 5,
          .xp = 70,
          .coin = 8450,
          .gem = 640,
          .cup = 520,
          .balls = 18,
          .baskets_opened = 9,
          .team_name = "شیرهای پایتخت",
          .league_points = 150,
          .challenge_points = 90,
          .quest_progress = 2,
          .cards = {{"P02", 3},
                    {"P04", 6},
                    {"P17", 1},
                    {"P19", 5},
                    {"P29", 4},
                    {"P30", 2},
                    {"P31", 1},
                    {"P34", 1},
                    {"P39", 3},
                    {"P52", 2},
                    {"P54", 1}},
          .lineup = {{"S", "P29"}, {"OH1", "P52"}, {"OH2", "P30"}, {"MB", "P31"}}};
}

void Stage(Session& session, const AccountState& state) {
  // Closes ended seasons, without which JoinSeasons would take them for running ones and start no
  // new ones.
  CatchUp(session);
  StageCounters(session.account, state);
  for (const auto& [player_id, count] : state.cards) CardOf(session, player_id).card = count;
  for (const auto& [slot, player_id] : state.lineup) {
    // The lineup holds card ids, not player ids. A slot that the team does not have throws.
    session.account.team.arrange.at(slot) = CardOf(session, player_id).id;
  }
  if (state.league_points) StageLeagues(session, *state.league_points);
  if (state.challenge_points || state.quest_progress) StageCarnivals(session, state);
  for (int i = 0; i < state.queued_prizes; ++i) QueueChallengeWin(session);
}

}  // namespace server
