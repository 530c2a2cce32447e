/// What a player owns, to compare the game's copy with what a fresh start loads from the server.
#pragma once

#include <set>
#include <string>
#include <tuple>

#include "model/profile/profile_handler.h"
#include "squad/shop/shop_handler.h"
#include "tests/support/journey.h"

namespace test {

struct Holdings {
  int coin = 0;
  int gem = 0;
  std::multiset<std::string> purchases;
  /// Template id, level and duplicate cards of every player; a player held twice counts twice.
  std::multiset<std::tuple<std::string, int, int>> cards;
  std::multiset<std::pair<model::GameItemType, std::string>> items;
  bool operator==(const Holdings&) const = default;
};

inline Holdings InMemory() {
  const model::ProfileClass& profile = model::UserProfile();
  Holdings held{.coin = profile.coin, .gem = profile.gem};
  for (const model::PurchaseClass& bought : profile.purchase.PurchaseCollection)
    held.purchases.insert(bought.Sku);
  for (const model::PlayerPtr& player : profile.team.playerCollection)
    held.cards.emplace(player->id, player->level, player->card);
  for (const model::GameItemUserClass& item : profile.gameItem.InventoryCollection)
    held.items.emplace(item.type, item.itemId);
  // Each start gives the items of a bought one-time entry again, whatever is owned: only those may be
  // doubled.
  if (const screens::ShopHandler* shop = screens::ShopHandler::Instance) {
    for (const model::ShopItemClass& entry : shop->ShopItemCollection) {
      if (!entry.oneTimePurchase || !profile.purchase.IsBuyShopSku(std::string(engine::EnumName(entry.sku))))
        continue;
      for (const model::GameItemUserClass& item : entry.earn.gameItem) {
        const std::pair<model::GameItemType, std::string> key{item.type, item.itemId};
        while (held.items.count(key) > 1) held.items.erase(held.items.find(key));
      }
    }
  }
  return held;
}

inline void AwaitProfile(drive::Driver& game) {
  game.RunUntil([] { return model::ProfileHandler::Instance && model::UserProfile().coin > 0; },
                "the profile");
}

/// What a fresh start loads from the server must be what the game held, or, where a test made the game's copy
/// differ on purpose, what the server is known to hold.
inline void ExpectSavedOnServer(drive::Driver& game, const Holdings& held = InMemory()) {
  game.Launch();
  AwaitProfile(game);
  EXPECT_EQ(InMemory(), held);
}

}  // namespace test
