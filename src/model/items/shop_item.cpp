/*
 * Sorts a reward bundle into one display kind, picks single items out of it, and builds shop
 * entries from a price and reward or from a remote record.
 */
#include "model/items/shop_item.h"

#include "model/look_up.h"

namespace model {
namespace {

// The order of `items` decides, not that of `types`: a `Kit2` listed before a `Kit` is the one
// returned.
std::optional<GameItemUserClass> FirstOf(const std::vector<GameItemUserClass>& items,
                                         std::initializer_list<GameItemType> types) {
  return FindCopy(items,
                  [&](const GameItemUserClass& item) { return std::ranges::count(types, item.type) > 0; });
}

}  // namespace

ShopSku GetSku(std::string_view key) { return engine::ParseEnum<ShopSku>(key).value_or(ShopSku::None); }

ShopItemType EarnShopClass::Type() const {
  // A named pack settles the kind before anything else is looked at, even if coins come with it.
  if (!FirstPack().empty()) return ShopItemType::Pack;
  std::vector<ShopItemType> kinds;
  if (coin > 0) kinds.push_back(ShopItemType::Coin);
  if (gem > 0) kinds.push_back(ShopItemType::Gem);
  if (!gameItem.empty()) kinds.push_back(ShopItemType::GameItem);
  // Only the first card's number is tested. With coin 500 and gem 10, `kinds` has two entries and
  // the answer is `Pack`; coin 500 alone gives `Coin`.
  if (!card.empty() && card.front().number > 0) kinds.push_back(ShopItemType::Card);
  if (kinds.empty()) return ShopItemType::None;
  return kinds.size() == 1 ? kinds.front() : ShopItemType::Pack;
}

std::optional<GameItemUserClass> EarnShopClass::Logo() const {
  return FirstOf(gameItem, {GameItemType::Logo});
}

std::optional<GameItemUserClass> EarnShopClass::Ball() const {
  return FirstOf(gameItem, {GameItemType::Ball});
}

std::optional<GameItemUserClass> EarnShopClass::Kit() const {
  return FirstOf(gameItem, {GameItemType::Kit, GameItemType::Kit1, GameItemType::Kit2});
}

ShopItemClass::ShopItemClass(ShopSku key, CostShopClass price, EarnShopClass reward)
    : sku(key), active(true), cost(std::move(price)), earn(std::move(reward)) {}

ShopItemClass::ShopItemClass(ShopSku key, const ShopItemResponse& entry)
    : sku(key),
      active(entry.active && !FirstOf(entry.earn.gameItem, {GameItemType::None})),
      oneTimePurchase(entry.oneTimePurchase),
      tag(entry.tag),
      cost(entry.cost),
      earn(entry.earn) {}

}  // namespace model
