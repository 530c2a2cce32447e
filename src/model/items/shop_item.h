/// Reward bundles, and the shop entries that sell them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "core/util/converters.h"
#include "model/items/booster.h"
#include "model/items/currency.h"
#include "model/items/game_item.h"

namespace model {

/// `None` is neither first nor last: a value-initialised `ShopSku` is `Gem1`.
BOOST_DEFINE_ENUM_CLASS(ShopSku, Gem1, Gem2, Gem3, Gem4, Gem5, Gem6, Coin1, Coin2, Coin3, Coin4, CommonPack,
                        RarePack, EpicPack, LegendaryPack, ChampionsPack, KingsPack, StarterPack, BestPack,
                        ForYouPack, IRIBundle, PERBundle, ESTBundle, BVBBundle, None, Booster2x,
                        Booster2xPoint, BoosterBasket, BoosterBoom)
BOOST_DEFINE_ENUM_CLASS(ShopItemType, Coin, Gem, Pack, GameItem, Card, None)

/// By name, ignoring case; `None` when nothing matches.
ShopSku GetSku(std::string_view key);

struct EarnCardResponse {
  std::string player_id;
  int number = 0;
};
BOOST_DESCRIBE_STRUCT(EarnCardResponse, (), (player_id, number))

/// A promised reward.
class EarnShopClass {
 public:
  /// `ShopSku` names.
  std::vector<std::string> pack;
  std::vector<GameItemUserClass> gameItem;
  std::vector<EarnCardResponse> card;
  int coin = 0;
  int gem = 0;
  int point = 0;
  int cPoint = 0;
  int qPoint = 0;
  std::vector<BoosterKey> booster;

  EarnShopClass() = default;
  explicit EarnShopClass(std::string pack_name) { pack.push_back(std::move(pack_name)); }

  /// The one kind of thing it holds, or `Pack` for a pack or a mixture. Points and boosters do not count.
  ShopItemType Type() const;
  std::string FirstPack() const { return pack.empty() ? std::string() : pack.front(); }
  int PackCount() const { return static_cast<int>(pack.size()); }
  std::optional<GameItemUserClass> Logo() const;
  std::optional<GameItemUserClass> Ball() const;
  std::optional<GameItemUserClass> Kit() const;

  using JsonConverters =
      engine::json::Converters<engine::json::Convert<&EarnShopClass::pack, core::StringOrListJsonConverter>>;
};
BOOST_DESCRIBE_STRUCT(EarnShopClass, (), (pack, gameItem, card, coin, gem, point, cPoint, qPoint, booster))

/// One entry of the remote table "shopData". Whatever cannot be understood is not sold.
struct ShopItemResponse {
  bool active = true;
  bool oneTimePurchase = false;
  std::string tag;
  EarnShopClass earn;
  CostShopClass cost;
  int expireTime = 0;
  bool unreadable = false;

  void OnJsonError(std::string_view /*member*/) { unreadable = true; }
  void OnJsonRead() { active = active && !unreadable && cost.currency != CurrencyType::None; }
};
BOOST_DESCRIBE_STRUCT(ShopItemResponse, (), (active, oneTimePurchase, tag, earn, cost, expireTime))

class ShopItemClass {
 public:
  ShopSku sku = ShopSku::None;
  bool active = false;
  bool oneTimePurchase = false;
  /// A key of "UiTable".
  std::string tag;
  CostShopClass cost;
  EarnShopClass earn;
  int expireTime = 0;

  ShopItemClass() = default;
  ShopItemClass(ShopSku key, CostShopClass price, EarnShopClass reward);
  /// Inactive when the reward holds an item of an unknown type.
  ShopItemClass(ShopSku key, const ShopItemResponse& entry);
};

}  // namespace model
