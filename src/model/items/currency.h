/// What can be earned or paid, and prices in it.
#pragma once

#include <string>
#include <string_view>
#include "engine/json/record.h"

namespace model {

/// `Rial` is real money; `CPoint`, `QPoint` and `Point` are challenge, quest and league points.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, None, Rial, Coin, Gem, Card, Xp, Ball, Cup, GameItem, CPoint, QPoint,
                        Booster, Point)

struct CostShopClass {
  /// The app store's product id; when empty, the name of the `ShopSku` serves.
  std::string marketSku;
  int price = 0;
  CurrencyType currency = CurrencyType::Rial;
  /// In percent.
  int discount = 0;

  void OnJsonError(std::string_view member) {
    if (member == "currency") currency = CurrencyType::None;
  }
};
BOOST_DESCRIBE_STRUCT(CostShopClass, (), (marketSku, price, currency, discount))

}  // namespace model
