#include "match_view/match_end/prize_forecast.h"

#include "engine/json/json.h"

namespace screens {
namespace {

/// Entry `index` of the array `key` of "victoryPrize", or 0.
int Entry(const PrizeRules& rules, std::string_view key, int index = 0) {
  const std::vector<engine::json::Value> values = rules.victoryPrize[key].Items();
  if (index < 0 || index >= static_cast<int>(values.size())) return 0;
  try {
    return static_cast<int>(values[static_cast<std::size_t>(index)].AsInteger());
  } catch (const engine::json::Error&) {
    return 0;
  }
}

int Number(const PrizeRules& rules, std::string_view key) {
  const engine::json::Value value = rules.victoryPrize[key];
  try {
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
  } catch (const engine::json::Error&) {
    return 0;
  }
}

}  // namespace

int GetCoinPrizeData(const PrizeRules& rules, bool iswin) {
  return iswin ? Entry(rules, "coin", rules.level - 1) : 0;
}

int GetBallPrizeData(const PrizeRules& rules, bool iswin) {
  int balls = rules.proCards + 2 * rules.strCards;
  if (rules.basket) {
    if (rules.dayLimit) return 0;
    balls = rules.basket->bonus.Pro * rules.proCards + rules.basket->bonus.Str * rules.strCards;
  }
  return iswin ? balls + Number(rules, "ballBasket") : balls;
}

int GetCupPrizeData(const PrizeRules& rules, bool iswin) {
  if (!iswin) return Entry(rules, "lossTrophy");
  return rules.ranked ? Entry(rules, "winTrophy") : 0;
}

int GetPointPrizeData(const PrizeRules& rules, bool iswin) {
  if (!iswin) return Entry(rules, "lossPoint");
  return rules.ranked ? Entry(rules, "winPoint") : 0;
}

Prizes Forecast(const PrizeRules& rules, bool iswin) {
  Prizes prizes{GetCoinPrizeData(rules, iswin), GetBallPrizeData(rules, iswin), GetCupPrizeData(rules, iswin),
                GetPointPrizeData(rules, iswin)};
  if (rules.winPrize2x) {
    prizes.coin *= 2;
    prizes.point *= 2;
  } else if (rules.point2x) {
    prizes.point *= 2;
  }
  return prizes;
}

}  // namespace screens
