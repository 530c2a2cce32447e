/*
 * Turns a pack's reward into the figures and short texts its detail box shows. The reward is
 * either the level band that fits the user or one built from a shop entry, and both take the same
 * shape: card counts by rarity and currency amounts as lists. The currency texts build on
 * AmountText, whose "0" is their sign for nothing to show.
 */
#include "squad/packs/pack_contents.h"

#include <algorithm>
#include <numeric>

#include "engine/text/string_tables.h"
#include "model/meta_handler.h"
#include "shell/home/counting.h"

namespace screens {

// Braces make a list of one amount, so 500 coins become {500}; parentheses would make 500 zeros.
PackEarnResponse::PackEarnResponse(const model::EarnShopClass& earn)
    : coin{earn.coin}, gem{earn.gem}, gameItem(earn.gameItem) {
  for (const model::EarnCardResponse& card : earn.card) {
    const model::ConstPlayerPtr player = model::Meta().PlayerDataControl.GetPlayer(card.player_id);
    if (!player) continue;
    switch (player->rarity) {
      case model::PlayerRarity::Rki: Rki.push_back(card.number); break;
      case model::PlayerRarity::Pro: Pro.push_back(card.number); break;
      case model::PlayerRarity::Str: Str.push_back(card.number); break;
      default: break;
    }
  }
}

// Both bounds are inclusive: with bands 1 to 5 and 6 to 10, level 6 passes the first and takes the
// second.
std::optional<PackEarnResponse> PackForLevel(const std::vector<PackEarnBand>& bands, int level) {
  for (const PackEarnBand& band : bands) {
    if (level < band.from) continue;
    if (band.to >= level) return band.earn;
  }
  return std::nullopt;
}

int Sum(const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

std::string AmountText(const std::vector<int>& amounts) {
  // An empty list also passes this test and reads "0".
  if (std::ranges::all_of(amounts, [](int amount) { return amount == 0; })) return "0";
  if (amounts.size() == 2) return Grouped(amounts[0]) + " - " + Grouped(amounts[1]);
  if (amounts.size() == 1) return Grouped(amounts[0]);
  return "0";
}

std::string GainText(const std::vector<int>& amounts) {
  const std::string amount = AmountText(amounts);
  if (amounts.size() != 2 || amount == "0") return engine::LeftToRight("+" + amount);
  return engine::LeftToRight("+" + Grouped(amounts[0])) + " - " + Grouped(amounts[1]);
}

std::string CurrencyLine(const PackEarnResponse& contents) {
  const auto part = [](const std::vector<int>& amounts, const char* sprite) -> std::string {
    const std::string amount = AmountText(amounts);
    return amount == "0" ? std::string() : std::string("<sprite name=") + sprite + ">" + amount;
  };
  return part(contents.coin, "coin") + " " + part(contents.gem, "gem");
}

// The cast drops the fraction: 0.456 gives 45.
int ChancePercent(float chance) { return static_cast<int>(chance * 100); }

std::string ChanceText(float chance) {
  if (chance == 0) return "1%";
  if (chance == 1) return "99%";
  return std::to_string(ChancePercent(chance)) + "%";
}

}  // namespace screens
