#include "server/world/rivals.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "server/lookup.h"
#include "server/world/config.h"
#include "server/world/random.h"
#include "server/world/roster.h"

namespace server {
namespace {

/// Below the ids that the store hands out.
constexpr int kFirstId = 1001;
constexpr std::ptrdiff_t kNearestCount = 8;
/// The share of its final score that a team has when a contest opens, so that no table starts as zeros.
constexpr double kHeadStart = 0.15;

/// A number between the two ends that the rules give under `key`, `strength` of the way up.
int Scaled(const Json& rules, const char* key, double strength) {
  const Json& ends = rules.at(key);
  return static_cast<int>(std::lerp(ends.at(0).get<double>(), ends.at(1).get<double>(), strength));
}

/// The players every new account starts with: a computer team that fields them would show a newcomer his own
/// names on the other side of the net.
std::vector<std::string> StartingSquad(const Config& config) {
  const Json& start = config.Rule("newAccount");
  auto squad = start.at("bench").get<std::vector<std::string>>();
  for (const auto& [slot, player_id] : start.at("lineup").items()) squad.push_back(player_id);
  return squad;
}

/// The ladder's three thirds are those of the rarities; neighbours mix, and levels rise within each.
Card DrawCard(const Roster& roster, const Account& team, const Slot& slot, double strength,
              const std::vector<std::string>& withheld, Random& random) {
  constexpr std::array<std::string_view, 3> kRarities{"Rki", "Pro", "Str"};
  constexpr double kSpread = 3.0;
  constexpr double kTypicalLevels = 5.0;
  const double grade =
      std::clamp(strength * (3 + strength * (random.Fraction() - 0.5) * kSpread), 0.0, 2.999);
  std::vector<const Player*> choice;
  for (const Player& player : roster.All()) {
    const bool fits =
        player.post == slot.post && player.rarity == kRarities.at(static_cast<std::size_t>(grade));
    if (fits && FindBy(team.cards, &Card::player_id, player.id) == nullptr &&
        std::ranges::find(withheld, player.id) == withheld.end()) {
      choice.push_back(&player);
    }
  }
  return {.id = fmt::format("{}-{}", team.id, slot.name),
          .player_id = random.Draw(choice)->id,
          .level = 1 + static_cast<int>(std::fmod(grade, 1.0) * kTypicalLevels)};
}

/// As games work it out: the mean rating, and a tenth more for a star setter, two tenths for a star attacker.
int MatchMakingRating(const Roster& roster, const Account& team) {
  constexpr double kRatingPerLevel = 1.6;
  double sum = 0;
  int tenths = 10;
  for (const Card& card : team.cards) {
    const Player& player = roster.Of(card);
    sum += player.rating + card.level * kRatingPerLevel;
    if (player.rarity == "Str" && player.post != "L") tenths += player.post == "S" ? 1 : 2;
  }
  return static_cast<int>(sum / kLineup.size()) * tenths / 10;
}

/// A crest and the name of the team that wears it: the crest's own word, then a place.
struct Crest {
  int logo = 0;
  std::string name;
};

Team Dress(const Json& rules, Crest crest, Random& random) {
  auto kits = rules.at("kits").get<std::vector<std::string>>();
  Team team;
  team.name = std::move(crest.name);
  team.logo_id = crest.logo;
  team.home_kit = random.Draw(kits);
  team.away_kit = random.Draw(kits);
  return team;
}

void MakeUpCareer(Account& rival, const Json& rules, double strength, Random& random) {
  const double standing = strength * strength + random.Fraction() * 0.02;
  rival.wallet.level = Scaled(rules, "level", strength);
  rival.wallet.cup = Scaled(rules, "cups", standing);
  rival.statistics.highest_trophy = rival.wallet.cup;
  rival.statistics.play_count = Scaled(rules, "matches", standing);
  rival.statistics.win_count =
      rival.statistics.play_count * Scaled(rules, "winPercent", random.Fraction()) / 100;
}

/// The nearest total that the team's matches can add up to, won in the team's usual share.
int AsMatches(int score, const Contest& contest, const Account& team) {
  const Statistics& record = team.statistics;
  const double won = record.play_count > 0 ? static_cast<double>(record.win_count) / record.play_count : 0.5;
  const double per_match = std::lerp(static_cast<double>(contest.loss_points), contest.win_points, won);
  if (per_match <= 0) return 0;
  const auto matches = static_cast<int>(std::lround(score / per_match));
  const auto wins = static_cast<int>(std::lround(matches * won));
  return wins * contest.win_points + (matches - wins) * contest.loss_points;
}

void Rank(Table& table) {
  std::ranges::stable_sort(table, std::greater{}, &Standing::score);
  for (int rank = 1; Standing & standing : table) standing.rank = rank++;
}

}  // namespace

int Enter(Table& table, const Account& user, int score) {
  table.push_back({&user, score});
  Rank(table);
  return FindBy(table, &Standing::team, &user)->rank;
}

Rivals::Rivals(const Config& config, const Roster& roster) {
  const Json& rules = config.Rule("rivals");
  const std::vector<std::string> withheld = StartingSquad(config);
  // Each team is named after its crest, and no two teams share both crest and place.
  std::vector<Crest> crests;
  for (const Json& crest : rules.at("crests")) {
    for (const Json& place : rules.at("places")) {
      crests.push_back({.logo = crest.at("logo").get<int>(),
                        .name = crest.at("name").get<std::string>() + " " + place.get<std::string>()});
    }
  }
  teams_.resize(std::min(rules.at("teams").get<std::size_t>(), crests.size()));
  Random random(kFirstId);
  for (int number = 0; Account & rival : teams_) {
    const double strength = number / static_cast<double>(teams_.size());
    rival.id = std::to_string(kFirstId + number++);
    // Nobody can register a name with an underscore.
    rival.username = "team_" + rival.id;
    rival.team = Dress(rules, random.Draw(crests), random);
    for (const Slot& slot : kLineup) {
      rival.cards.push_back(DrawCard(roster, rival, slot, strength, withheld, random));
      rival.team.arrange[slot.name] = rival.cards.back().id;
    }
    rival.statistics.mmr_point = MatchMakingRating(roster, rival);
    MakeUpCareer(rival, rules, strength, random);
  }
}

const Account* Rivals::ById(const std::string& id) const { return FindBy(teams_, &Account::id, id); }

const Account* Rivals::ByName(const std::string& username) const {
  return FindBy(teams_, &Account::username, username);
}

const Account& Rivals::Near(int mmr, Random& random) const {
  Table nearest;
  for (const Account& team : teams_) nearest.push_back({&team, -std::abs(team.statistics.mmr_point - mmr)});
  Rank(nearest);
  nearest.erase(nearest.begin() + std::min(kNearestCount, std::ssize(nearest)), nearest.end());
  return *random.Draw(nearest).team;
}

Table Rivals::TableOf(const Contest& contest, UnixTime now) const {
  const std::ptrdiff_t width = std::min<std::ptrdiff_t>(2L * contest.rivals, std::ssize(teams_));
  const auto skipped = static_cast<double>(std::ssize(teams_) - width) * contest.strength;
  const auto first = teams_.begin() + static_cast<std::ptrdiff_t>(skipped);
  std::vector<const Account*> pool;
  for (auto team = first; team != first + width; ++team) pool.push_back(&*team);

  const auto length = static_cast<double>(contest.period.end - contest.period.start);
  const double elapsed = std::clamp(static_cast<double>(now - contest.period.start) / length, 0.0, 1.0);
  Random random(contest.seed);
  Table table;
  while (std::ssize(table) < contest.rivals && !pool.empty()) {
    const Account* team = random.Draw(pool);
    const double zeal = 0.05 + 0.95 * std::pow(random.Fraction(), 2);
    // Early birds and night owls, so that teams overtake each other.
    const double progress = std::lerp(kHeadStart, 1.0, std::pow(elapsed, 0.5 + random.Fraction()));
    const auto score = static_cast<int>(contest.top_score * zeal * progress);
    table.push_back({team, contest.win_points > 0 ? AsMatches(score, contest, *team) : score});
  }
  Rank(table);
  return table;
}

Table Rivals::CupTable() const {
  Table table;
  for (const Account& team : teams_) table.push_back({&team, team.wallet.cup});
  Rank(table);
  return table;
}

}  // namespace server
