/// The ball basket: matches fill it, and a full one opens for a pack a few times a day.
#pragma once

#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/items/shop_item.h"

namespace model {

struct BasketResponse {
  int ball = 0;
  /// Baskets opened in total, and today.
  int basket = 0;
  int dayBasket = 0;
  int openUnix = 0;
  /// Whether today's extra opening for an ad has been used.
  bool ads = false;
};
BOOST_DESCRIBE_STRUCT(BasketResponse, (), (ball, basket, dayBasket, openUnix, ads))

/// Extra balls for each player of these rarities.
struct BonusDataConfigResponse {
  int Pro = 0;
  int Str = 0;
};
BOOST_DESCRIBE_STRUCT(BonusDataConfigResponse, (), (Pro, Str))

/// The remote record "ballBasket".
struct BallBasketDataConfigResponse {
  BonusDataConfigResponse bonus;
  int capacity = 0;
  int dayLimit = 0;
  int firstDayLimit = 0;
  int boosterLimit = 0;
  std::vector<std::string> packCycle;

  /// The pack that the basket of that number gives; empty without a cycle.
  std::string GetpackCycle(int basket) const;
  ShopSku GetSku(int basket) const { return model::GetSku(GetpackCycle(basket)); }
};
BOOST_DESCRIBE_STRUCT(BallBasketDataConfigResponse, (),
                      (bonus, capacity, dayLimit, firstDayLimit, boosterLimit, packCycle))

class BasketClass : public BasketResponse {
 public:
  void Set(const BasketResponse& state) { BasketResponse::operator=(state); }
  bool IsFull(const BallBasketDataConfigResponse& rules) const { return ball >= rules.capacity; }
  /// The signed-in user's `UnlimitBasket` booster raises the limit.
  bool IsDayLimit(const BallBasketDataConfigResponse& rules) const;
};

}  // namespace model
