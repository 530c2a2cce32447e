/// Kits, logos, balls and skins: as the catalogue describes them and as a user owns them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include "engine/json/record.h"

#include "core/util/extention.h"
#include "model/items/currency.h"

namespace model {

/// `Kit1` and `Kit2` are the home and away slots; `Pack` is a shop offer of several items.
BOOST_DEFINE_ENUM_CLASS(GameItemType, None, Kit, Kit1, Kit2, Logo, Ball, Skin, Pack)

/// By name, ignoring case; `None` when nothing matches.
GameItemType GetGameItemType(std::string_view key);

class GameItemMetaClass {
 public:
  /// A key of "GameItemTable"; for a pack, the name of its `ShopSku`.
  std::string title;
  std::string description;
  std::string itemId;
  std::string assetId;
  std::string colorId;
  GameItemType type = GameItemType::None;
  core::Colors color = core::Colors::White;
  bool isActive = false;
  CostShopClass cost;

  /// Copies everything but `colorId`.
  bool Clone(const GameItemMetaClass& item);
};
BOOST_DESCRIBE_STRUCT(GameItemMetaClass, (),
                      (title, description, itemId, assetId, colorId, type, color, isActive, cost))

/// Catalogue items are shared by identity.
using GameItemPtr = std::shared_ptr<GameItemMetaClass>;

/// One entry of the remote table "gameItemData".
struct GameItemResponse {
  GameItemType type = GameItemType::None;
  std::string itemId;
  bool is_active = true;
  CostShopClass cost;
};
BOOST_DESCRIBE_STRUCT(GameItemResponse, (), (type, itemId, is_active, cost))

/// The server's record of an owned item.
struct GameItemProfileResponse {
  GameItemType type = GameItemType::None;
  std::string item_id;

  void OnJsonError(std::string_view member) {
    if (member == "type") type = GameItemType::None;
  }
};
BOOST_DESCRIBE_STRUCT(GameItemProfileResponse, (), (type, item_id))

/// An owned or promised item.
class GameItemUserClass {
 public:
  GameItemType type = GameItemType::None;
  std::string itemId;

  GameItemUserClass() = default;
  GameItemUserClass(GameItemType kind, std::string id) : type(kind), itemId(std::move(id)) {}
  explicit GameItemUserClass(const GameItemProfileResponse& item) : type(item.type), itemId(item.item_id) {}
  explicit GameItemUserClass(const GameItemResponse& item) : type(item.type), itemId(item.itemId) {}
  explicit GameItemUserClass(const GameItemMetaClass& item) : type(item.type), itemId(item.itemId) {}

  bool operator==(const GameItemUserClass&) const = default;

  void OnJsonError(std::string_view member) {
    if (member == "type") type = GameItemType::None;
  }
};
BOOST_DESCRIBE_STRUCT(GameItemUserClass, (), (type, itemId))

}  // namespace model
