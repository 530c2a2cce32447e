/// Every kit, logo, ball and skin the game knows, with its price.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/items/game_item.h"
#include "model/items/shop_item.h"

namespace model {

/// The remote table "gameItemData".
struct GameItemDataResponse {
  std::vector<GameItemResponse> kit;
  std::vector<GameItemResponse> logo;
  std::vector<GameItemResponse> ball;
  std::vector<GameItemResponse> skin;
};
BOOST_DESCRIBE_STRUCT(GameItemDataResponse, (), (kit, logo, ball, skin))

/// Every look-up answers null when it finds nothing.
class GameItemDataControl {
 public:
  std::vector<GameItemPtr> Pack;
  std::vector<GameItemPtr> Kit;
  std::vector<GameItemPtr> Logo;
  std::vector<GameItemPtr> Ball;
  std::vector<GameItemPtr> Skin;

  /// Takes prices and availability from the remote configuration.
  void SyncData();
  /// Adds a pack for each shop entry that gives nothing but items.
  void SetPackList(const std::vector<ShopItemClass>& shop);

  GameItemPtr GetKit(std::string_view id) const;
  GameItemPtr GetBall(std::string_view id) const;
  GameItemPtr GetLogo(std::string_view id) const;
  /// A ball, or for every other type a kit.
  GameItemPtr GetGameItem(GameItemType type, std::string_view id) const;
  GameItemPtr GetGameItem(const GameItemUserClass& item) const { return GetGameItem(item.type, item.itemId); }
  std::vector<GameItemPtr> GetFreeGameItems() const;
  /// One of the default kits of another colour.
  GameItemPtr GetRndKit(core::Colors ignore_color) const;
  /// The `ShopSku` name of the first active item pack that holds the item.
  static std::optional<std::string> IsInPack(const GameItemPtr& item, const std::vector<ShopItemClass>& shop);
};
BOOST_DESCRIBE_STRUCT(GameItemDataControl, (), (Pack, Kit, Logo, Ball, Skin))

}  // namespace model
