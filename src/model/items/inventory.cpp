/*
 * Fills the list of owned items by two routes. Append, behind Set and the range calls, drops items
 * without a type but keeps duplicates; AddToInventory looks for the same type and id first and
 * adds only what is missing.
 */
#include "model/items/inventory.h"

#include "model/look_up.h"
#include "model/team/team_class.h"

namespace model {

void GameItemProfile::Set(const std::vector<GameItemProfileResponse>& inventory) {
  for (const GameItemProfileResponse& item : inventory) Append(GameItemUserClass(item));
}

std::optional<GameItemUserClass> GameItemProfile::GetGameItem(GameItemType type, std::string_view id) const {
  return FindCopy(InventoryCollection,
                  [&](const auto& item) { return item.type == type && item.itemId == id; });
}

void GameItemProfile::AddToInventory(const GameItemUserClass& item) {
  if (!GetGameItem(item.type, item.itemId)) InventoryCollection.push_back(item);
}

void GameItemProfile::AddToInventory(const GameItemPtr& item) {
  if (item) AddToInventory(GameItemUserClass(*item));
}

void GameItemProfile::AddRangeToInventory(const std::vector<GameItemUserClass>& items) {
  for (const GameItemUserClass& item : items) Append(item);
}

void GameItemProfile::AddRangeToInventory(const std::vector<GameItemPtr>& items) {
  for (const GameItemPtr& item : items) {
    // Null pointers are skipped, so look-ups that found nothing can be passed in.
    if (item) Append(GameItemUserClass(*item));
  }
}

void GameItemProfile::AddDefaultsToInventory(const TeamClass& team) {
  // Call this after Set: the check for owned items sees only what is listed already, and a later
  // Set would append the same items again.
  AddToInventory(team.homeKit);
  AddToInventory(team.awayKit);
  // Inventory ids are text, so logo 7 is stored as "7".
  AddToInventory(GameItemUserClass(GameItemType::Logo, std::to_string(team.logo)));
}

void GameItemProfile::Append(GameItemUserClass item) {
  if (item.type != GameItemType::None) InventoryCollection.push_back(std::move(item));
}

}  // namespace model
