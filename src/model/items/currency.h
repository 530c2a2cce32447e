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

  /// What the price was before the discount, as a shop or pack box shows it struck through: the price
  /// divided by the share that is paid, in whole numbers, times 100. Where that is not above the price (49
  /// at 20 % would read 0), the multiplication comes first. A discount of 100 or more gives 0.
  int PriceBeforeDiscount() const;

  void OnJsonError(std::string_view member) {
    if (member == "currency") currency = CurrencyType::None;
  }
};
BOOST_DESCRIBE_STRUCT(CostShopClass, (), (marketSku, price, currency, discount))

}  // namespace model
