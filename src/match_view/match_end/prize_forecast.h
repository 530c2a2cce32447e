/// What the match-end screen expects the server to credit, worked out on the device.
#pragma once

#include <optional>

#include "engine/json/value.h"
#include "model/profile/basket.h"

namespace screens {

struct PrizeRules {
  /// The remote table "victoryPrize"; a missing table, key or entry reads as 0.
  engine::json::Value victoryPrize;
  /// The remote basket rules "ballBasket"; none when they read as null.
  std::optional<model::BallBasketDataConfigResponse> basket;
  /// The user's basket has reached today's limit.
  bool dayLimit = false;
  int level = 1;
  /// Of the lineup.
  int proCards = 0;
  int strCards = 0;
  /// The user may earn league cups and points for a win.
  bool ranked = false;
  bool winPrize2x = false;
  bool point2x = false;
};

struct Prizes {
  int coin = 0;
  int ball = 0;
  int cup = 0;
  int point = 0;

  bool Any() const { return coin > 0 || ball > 0 || cup > 0 || point > 0; }
  bool operator==(const Prizes&) const = default;
};

int GetCoinPrizeData(const PrizeRules& rules, bool iswin);
int GetBallPrizeData(const PrizeRules& rules, bool iswin);
int GetCupPrizeData(const PrizeRules& rules, bool iswin);
int GetPointPrizeData(const PrizeRules& rules, bool iswin);
/// The four, with the boosters applied.
Prizes Forecast(const PrizeRules& rules, bool iswin);

}  // namespace screens
