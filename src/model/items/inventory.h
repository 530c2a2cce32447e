/// The items that a user owns.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/items/game_item.h"

namespace model {

class TeamClass;

class GameItemProfile {
 public:
  /// An item may stand here more than once.
  std::vector<GameItemUserClass> InventoryCollection;

  /// Appends, so that the free items outlast a profile reload.
  void Set(const std::vector<GameItemProfileResponse>& inventory);
  std::optional<GameItemUserClass> GetGameItem(GameItemType type, std::string_view id) const;

  /// Does nothing for an item that is owned already.
  void AddToInventory(const GameItemUserClass& item);
  void AddToInventory(const GameItemPtr& item);
  /// Appends every item that has a type, owned or not.
  void AddRangeToInventory(const std::vector<GameItemUserClass>& items);
  void AddRangeToInventory(const std::vector<GameItemPtr>& items);
  /// The kits and the logo that the team wears.
  void AddDefaultsToInventory(const TeamClass& team);

 private:
  void Append(GameItemUserClass item);
};

}  // namespace model
