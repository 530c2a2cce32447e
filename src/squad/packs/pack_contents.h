/// What a pack can hold for the user's level, as its detail box tells it before the pack is bought or opened.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/items/shop_item.h"

namespace screens {

/// For each rarity, the chance from 0 to 1 that a card of it is a player the user does not own yet.
struct PackEarnNewPlayerChanceResponse {
  float Str = 0;
  float Pro = 0;
  float Rki = 0;
};
BOOST_DESCRIBE_STRUCT(PackEarnNewPlayerChanceResponse, (), (Str, Pro, Rki))

struct PackEarnResponse {
  PackEarnNewPlayerChanceResponse newPlayerChance;
  /// Card counts of each rarity.
  std::vector<int> Str;
  std::vector<int> Pro;
  std::vector<int> Rki;
  /// One amount, or the smallest and the largest.
  std::vector<int> coin;
  std::vector<int> gem;
  std::vector<model::GameItemUserClass> gameItem;

  PackEarnResponse() = default;
  /// A shop entry's own reward, with no chance of a new player; cards of players the tables lack are left
  /// out.
  explicit PackEarnResponse(const model::EarnShopClass& earn);
};
BOOST_DESCRIBE_STRUCT(PackEarnResponse, (), (newPlayerChance, Str, Pro, Rki, coin, gem, gameItem))

/// One level band of a pack's remote value.
struct PackEarnBand {
  int from = 0;
  int to = 0;
  PackEarnResponse earn;
};
BOOST_DESCRIBE_STRUCT(PackEarnBand, (), (from, to, earn))

/// The first band, in order, that the level is neither below nor above.
std::optional<PackEarnResponse> PackForLevel(const std::vector<PackEarnBand>& bands, int level);

/// "a - b" for a range, "a" for one amount, "0" when it holds nothing but zeros.
std::string AmountText(const std::vector<int>& amounts);
/// An amount the player gains, "+" before it; the sign stays on the left of its number among Persian words,
/// and a range still reads from its lower end.
std::string GainText(const std::vector<int>& amounts);
/// The coins and gems a pack holds, each after its picture; a currency it lacks is left out.
std::string CurrencyLine(const PackEarnResponse& contents);
/// The new-player chance as a rarity box reads it: never quite none and never quite certain.
std::string ChanceText(float chance);
/// The chance in whole percent, cut down.
int ChancePercent(float chance);
int Sum(const std::vector<int>& counts);

}  // namespace screens
