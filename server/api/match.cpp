#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/api/views.h"
#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/rules/leaderboards.h"
#include "server/rules/leagues.h"
#include "server/rules/ledger.h"
#include "server/world/random.h"

namespace server::api {
namespace {

constexpr int kHighestScore = 99;
constexpr int kMostDeeds = 999;
/// How far from the user's rating the opponent is looked for: above it when the computer is meant to win.
constexpr int kMmrLean = 3;

struct Result {
  int scored = 0;
  int conceded = 0;

  [[nodiscard]] bool Won() const { return scored > conceded; }
};

/// Worked out as the match-end screen forecasts it.
struct Reward {
  int coin = 0;
  int ball = 0;
  int cup = 0;
  int point = 0;
};

bool BasketIsFull(const Session& session) {
  return session.account.basket.ball >= session.Key("ballBasket").at("capacity");
}

bool DayLimitReached(const Session& session) {
  const Json& rules = session.Key("ballBasket");
  const Basket& basket = session.account.basket;
  if (BoosterRuns(session, "UnlimitBasket")) return basket.dayBasket >= rules.at("boosterLimit");
  return basket.dayBasket >=
         rules.at(basket.basket < rules.at("firstDayLimit") ? "firstDayLimit" : "dayLimit");
}

/// The lineup on the device may be newer than the stored one, so the count is only held to the cards owned.
int LineupBonus(const Call& call, const char* field, const char* rarity) {
  const auto owned = std::ranges::count_if(
      call.account.cards, [&](const Card& card) { return call.world.roster.Of(card).rarity == rarity; });
  const int fielded = call.in.IntOr(field, 0, 0, static_cast<int>(std::min(owned, std::ssize(kLineup))));
  return fielded * call.Key("ballBasket").at("bonus").value(rarity, 0);
}

/// A missing entry of "victoryPrize" pays nothing.
int VictoryPrize(const Call& call, const char* key, int position = 0) {
  const auto values = call.Key("victoryPrize").value(key, std::vector<int>{});
  return position < std::ssize(values) ? values[static_cast<std::size_t>(position)] : 0;
}

Reward BaseReward(const Call& call, bool won) {
  const int bonus = LineupBonus(call, "proPlayer", "Pro") + LineupBonus(call, "strPlayer", "Str");
  if (!won) return {0, bonus, VictoryPrize(call, "lossTrophy"), VictoryPrize(call, "lossPoint")};
  const bool is_ranked = call.account.statistics.win_count >= Session::kTutorialWins - 1 &&
                         call.Key("leagueConfig").value("active", false);
  return {.coin = VictoryPrize(call, "coin", call.account.wallet.level - 1),
          .ball = bonus + call.Key("victoryPrize").value("ballBasket", 0),
          .cup = is_ranked ? VictoryPrize(call, "winTrophy") : 0,
          .point = is_ranked ? VictoryPrize(call, "winPoint") : 0};
}

Reward RewardOf(const Call& call, bool won) {
  Reward reward = BaseReward(call, won);
  // A full basket still takes them: the end screen counts them, and a basket above its capacity opens as a
  // full one.
  if (DayLimitReached(call)) reward.ball = 0;
  if (BoosterRuns(call, "WinPrize2x")) reward.coin *= 2;
  if (BoosterRuns(call, "WinPrize2x") || BoosterRuns(call, "Point2x")) reward.point *= 2;
  const bool may_double = won && call.account.statistics.play_count > Session::kTutorialWins;
  if (call.in.Flag("double_coin") && may_double) reward.coin *= 2;
  if (call.in.Flag("double_point") && may_double) reward.point *= 2;
  return reward;
}

Deeds DeedsOf(const Call& call, Result result) {
  Deeds deeds{.counts = {{"Play", 1}, {"Win", result.Won() ? 1 : 0}, {"Point", result.scored}},
              .winning_margin = std::max(0, result.scored - result.conceded)};
  if (!call.in.Has("statics")) return deeds;
  constexpr std::array<std::pair<const char*, const char*>, 6> kStatistics{
      {{"Ace", "Aces"},
       {"Block", "Blocks"},
       {"RiskyShoot", "RiskyShoots"},
       {"CriticalShoot", "CriticalShoots"},
       {"Pipe", "PipePasses"},
       {"SpeedSpike", "SpeedPasses"}}};
  for (const auto& [condition, field] : kStatistics) {
    deeds.counts[condition] = call.in.Object("statics").IntOr(field, 0, 0, kMostDeeds);
  }
  return deeds;
}

void Credit(Call& call, const Reward& reward, bool won) {
  Account& account = call.account;
  account.wallet.coin += reward.coin;
  account.wallet.cup = std::max(0, account.wallet.cup + reward.cup);
  account.basket.ball += reward.ball;
  account.statistics.highest_trophy = std::max(account.statistics.highest_trophy, account.wallet.cup);
  ++account.statistics.play_count;
  if (won) ++account.statistics.win_count;
  // Before the league opens the points wait for it; the leaderboards stay closed until then.
  AddDailyPoints(account, reward.point);
  if (call.PastTutorial()) AddBoardScore(call, reward.point);
}

const Account& Opponent(const Call& call) {
  if (call.in.Has("id")) {
    const Account* rival = call.world.rivals.ByName(call.in.Text("id"));
    if (rival == nullptr) throw Refusal("user_not_found", kNotFound);
    return *rival;
  }
  const std::string target = call.in.Text("target");
  if (target != "Win" && target != "Loss") throw Refusal("target_not_valid");
  const int mmr = call.in.IntOr("mmr_point", call.account.statistics.mmr_point, 0, kHighestMmr);
  return call.world.rivals.Near(target == "Win" ? mmr + kMmrLean : mmr - kMmrLean, call.world.random);
}

/// The opponent as the user meets it: each of its cards that shows one of the user's own players fields
/// another player of that post instead, of the nearest rarity that has one left. The same user meets the same
/// team again.
Account WithoutOwnPlayers(const Roster& roster, Account opponent, const Account& user) {
  constexpr std::array<std::string_view, 3> kRarities{"Rki", "Pro", "Str"};
  const auto grade = [&](const Player& player) {
    return std::ranges::find(kRarities, player.rarity) - kRarities.begin();
  };
  const auto taken = [&](const Player& player) {
    return FindBy(user.cards, &Card::player_id, player.id) != nullptr ||
           FindBy(opponent.cards, &Card::player_id, player.id) != nullptr;
  };
  Random random(std::strtoull(opponent.id.c_str(), nullptr, 10));
  for (Card& card : opponent.cards) {
    if (FindBy(user.cards, &Card::player_id, card.player_id) == nullptr) continue;
    const Player& own = roster.Of(card);
    std::vector<const Player*> nearest;
    auto distance = std::ssize(kRarities);
    for (const Player& player : roster.All()) {
      if (player.post != own.post || taken(player)) continue;
      const auto apart = std::abs(grade(player) - grade(own));
      if (apart < distance) nearest.clear();
      if (apart <= distance) {
        distance = apart;
        nearest.push_back(&player);
      }
    }
    if (!nearest.empty()) card.player_id = random.Draw(nearest)->id;
  }
  return opponent;
}

}  // namespace

Json FindMatch(Call& call) {
  const Account opponent = WithoutOwnPlayers(call.world.roster, Opponent(call), call.account);
  Json view = PublicProfileView(call.world.roster, opponent);
  view["username"] = opponent.username;
  return view;
}

Json EndMatch(Call& call) {
  const Result result{call.in.Int("team_a", 0, kHighestScore), call.in.Int("team_b", 0, kHighestScore)};
  const Reward reward = RewardOf(call, result.Won());
  const Json quests = CountDeeds(call, DeedsOf(call, result));
  Credit(call, reward, result.Won());

  Json answer{{"profile", ProfileBlock(call)},         {"meta_data", StatisticsView(call)},
              {"leaderboars", OwnStandingsView(call)}, {"quests", quests},
              {"cup", call.account.wallet.cup},        {"point", call.account.unplaced_points}};
  if (const Season* daily = FindBy(call.account.seasons, &Season::type, "d")) {
    answer["league"] = SeasonView(call, *daily, kDefaultRows);
    answer["point"] = daily->point;
  }
  return answer;
}

Json OpenBasket(Call& call) {
  if (DayLimitReached(call)) throw Refusal("day_limit_reached");
  if (!BasketIsFull(call)) throw Refusal("basket_not_full");
  Basket& basket = call.account.basket;
  Ledger ledger(call);
  // The onboarding goes on from the first pack to levelling up the opposite.
  const Card* opposite = FindBy(call.account.cards, &Card::id, call.account.team.arrange.at("OP"));
  if (basket.basket == 0 && opposite != nullptr) ledger.Feature(opposite->player_id);

  const Json& cycle = call.Key("ballBasket").at("packCycle");
  if (cycle.empty()) throw Refusal("no_pack_cycle");
  const std::string name = cycle.at(static_cast<std::size_t>(basket.basket) % cycle.size());
  const Json pack = ledger.Grant({.pack = {name}}, Loose::Apart);
  basket = {0, basket.basket + 1, basket.dayBasket + 1, call.now, basket.ads};
  return {{"basket", basket}, {"pack", pack}, {"quests", CountDeeds(call, {.counts = {{"BallBasket", 1}}})}};
}

Json AllowExtraBasket(Call& call) {
  Basket& basket = call.account.basket;
  if (basket.ads || !DayLimitReached(call)) throw Refusal("no_extra_basket");
  basket.ads = true;
  // The first day's higher limit, or a booster's, may have let more be opened than the limit is now.
  while (basket.dayBasket > 0 && DayLimitReached(call)) --basket.dayBasket;
  return basket;
}

}  // namespace server::api
