/*
 * Arranges and names the team, raises players, and lets testers add players and cards. The methods
 * work on references into call.account.cards and the wallet, so their changes are saved with the
 * account after the endpoint returns. A refusal halfway, as in the middle of a line-up, therefore
 * leaves the stored team untouched.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "server/api/endpoints.h"
#include "server/api/views.h"
#include "server/lookup.h"
#include "server/rules/events.h"
#include "server/rules/ledger.h"

namespace server::api {
namespace {

constexpr std::size_t kLongestTeamName = 32;
constexpr int kMostTestCards = 9999;

// The field is a parameter because Arrange sends a card id under the name of its slot, and the
// others under "id".
Card& OwnCard(Call& call, const char* field) {
  Card* card = FindBy(call.account.cards, &Card::id, call.in.Text(field));
  if (card == nullptr) throw Refusal("player_not_found", kNotFound);
  return *card;
}

}  // namespace

Json Arrange(Call& call) {
  std::set<std::string> placed;
  for (const Slot& slot : kLineup) {
    const Card& card = OwnCard(call, slot.name);
    // The card's player has to fit the post of the slot, and insert reports false for a card that
    // is already placed in another slot.
    if (call.world.roster.Of(card).post != slot.post || !placed.insert(card.id).second) {
      throw Refusal("arrange_not_valid");
    }
    call.account.team.arrange[slot.name] = card.id;
  }
  int& mmr = call.account.statistics.mmr_point;
  // Without "overall" the current value stays.
  mmr = call.in.IntOr("overall", mmr, 0, kHighestMmr);
  return call.account.team.arrange;
}

Json RenameTeam(Call& call) {
  const std::string name = call.in.Text("name", kLongestTeamName);
  // Taken as unsigned, since bytes of non-Latin letters could be negative as char and would count
  // as control characters.
  const bool has_control = std::ranges::any_of(name, [](unsigned char letter) { return letter < ' '; });
  // An empty name and one made of spaces both find no other character.
  if (has_control || name.find_first_not_of(' ') == std::string::npos) throw Refusal("name_not_valid");
  call.account.team.name = name;
  return {{"name", name}};
}

Json LevelUpPlayer(Call& call) {
  Card& card = OwnCard(call, "id");
  const Player& player = call.world.roster.Of(card);
  if (card.level >= player.TopLevel()) throw Refusal("Max_Level");
  // Reads the table at the card's current level, with the last entry holding beyond its end: in
  // {2, 4, 8}, level 2 gives 4 and level 6 gives 8. The level may therefore rise only after the
  // last call of step.
  const auto step = [&](const char* column) -> int {
    const Json& values = call.Key("playerLevelData").at(player.rarity).at(column);
    return values.at(std::min(static_cast<std::size_t>(card.level), values.size()) - 1);
  };
  Wallet& wallet = call.account.wallet;
  // Both prices are checked before either is taken.
  if (card.card < step("card")) throw Refusal("Not-Enough-Card");
  if (wallet.coin < step("coin")) throw Refusal("Not-Enough-Coin");
  card.card -= step("card");
  wallet.coin -= step("coin");
  wallet.xp += step("xp");
  ++card.level;
  // Counted before the answer is put together, so the profile in it shows the account afterwards.
  const Json quests = CountDeeds(call, {.counts = {{"LevelUp", 1}}});
  return {{"profile", ProfileBlock(call)}, {"player", CardView(call.world.roster, card)}, {"quests", quests}};
}

Json CreatePlayer(Call& call) {
  const std::string player_id = call.in.Text("player_id");
  if (FindBy(call.account.cards, &Card::player_id, player_id) != nullptr)
    throw Refusal("player_already_owned");
  Card& card = CardOf(call, player_id);
  card.level = call.in.IntOr("level", 1, 1, call.world.roster.Of(card).TopLevel());
  card.card = call.in.IntOr("card", 0, 0, kMostTestCards);
  return CardView(call.world.roster, card);
}

Json AddCard(Call& call) {
  Card& card = OwnCard(call, "id");
  ++card.card;
  return CardView(call.world.roster, card);
}

}  // namespace server::api
