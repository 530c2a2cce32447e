/*
 * Keeps the catalogue lists up to date and answers look-ups in them. SyncData writes remote prices
 * and availability into the existing items, and SetPackList adds packs made from shop entries. The
 * look-ups hand out the same shared pointers that the lists hold, so a later sync shows through to
 * whoever kept an item. GetFreeGameItems depends on prices and types that SyncData sets, so its
 * answer can differ before and after a sync.
 */
#include "model/items/game_item_catalogue.h"

#include "core/http/new_folder.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "model/look_up.h"

namespace model {
namespace {

GameItemPtr WithId(const std::vector<GameItemPtr>& items, std::string_view id) {
  return FindShared(items, [&](const GameItemMetaClass& item) { return item.itemId == id; });
}

// Matches by itemId and changes the items in place. Catalogue items without a remote entry stay as
// they are, and remote entries without a catalogue item are ignored. If an id comes twice in the
// remote list, the last entry wins. The type comes from the list being synced, not from the
// entry's own type.
void Sync(const std::vector<GameItemPtr>& items, const std::vector<GameItemResponse>& remote,
          GameItemType type) {
  for (const GameItemPtr& item : items) {
    for (const GameItemResponse& entry : remote) {
      if (entry.itemId != item->itemId) continue;
      item->cost = entry.cost;
      item->isActive = entry.is_active;
      item->type = type;
    }
  }
}

bool IsItemPack(const ShopItemClass& entry) { return entry.earn.Type() == ShopItemType::GameItem; }

}  // namespace

GameItemType GetGameItemType(std::string_view key) {
  return engine::ParseEnum<GameItemType>(key).value_or(GameItemType::None);
}

bool GameItemMetaClass::Clone(const GameItemMetaClass& item) {
  // Saved first, because the assignment below overwrites every member, colorId included.
  std::string own_color_id = colorId;
  *this = item;
  colorId = std::move(own_color_id);
  return true;
}

void GameItemDataControl::SyncData() {
  const std::string text = core::NewFolder::Instance->RemoteConfig.GetKeyAsync("gameItemData");
  const auto remote = engine::json::TryRead<GameItemDataResponse>(text);
  // A table that cannot be read changes nothing: the items keep the prices and availability they
  // had.
  if (!remote) return;
  Sync(Kit, remote->kit, GameItemType::Kit);
  Sync(Logo, remote->logo, GameItemType::Logo);
  Sync(Ball, remote->ball, GameItemType::Ball);
  Sync(Skin, remote->skin, GameItemType::Skin);
}

void GameItemDataControl::SetPackList(const std::vector<ShopItemClass>& shop) {
  // Appends without emptying Pack, so a second call with the same shop lists each pack twice.
  for (const ShopItemClass& entry : shop) {
    if (!IsItemPack(entry)) continue;
    GameItemMetaClass& pack = *Pack.emplace_back(std::make_shared<GameItemMetaClass>());
    pack.title = engine::EnumName(entry.sku);
    pack.type = GameItemType::Pack;
    pack.isActive = true;
    pack.cost = entry.cost;
  }
}

GameItemPtr GameItemDataControl::GetKit(std::string_view id) const { return WithId(Kit, id); }

GameItemPtr GameItemDataControl::GetBall(std::string_view id) const { return WithId(Ball, id); }

GameItemPtr GameItemDataControl::GetLogo(std::string_view id) const { return WithId(Logo, id); }

GameItemPtr GameItemDataControl::GetGameItem(GameItemType type, std::string_view id) const {
  return type == GameItemType::Ball ? GetBall(id) : GetKit(id);
}

std::vector<GameItemPtr> GameItemDataControl::GetFreeGameItems() const {
  std::vector<GameItemPtr> free;
  for (const auto* items : {&Kit, &Logo, &Ball, &Skin}) {
    std::ranges::copy_if(*items, std::back_inserter(free), [](const GameItemPtr& item) {
      // A cost that was never set also has price 0. The type test drops such an item while its
      // type is still None; a match in Sync replaces that type.
      return item->cost.price == 0 && item->type != GameItemType::None;
    });
  }
  return free;
}

GameItemPtr GameItemDataControl::GetRndKit(core::Colors ignore_color) const {
  std::vector<GameItemPtr> kits;
  std::ranges::copy_if(Kit, std::back_inserter(kits), [&](const GameItemPtr& kit) {
    // The search for "Default" in the title is case-sensitive.
    return kit->title.find("Default") != std::string::npos && kit->color != ignore_color;
  });
  // Picks only from a list that has entries; with no kit left after the filter the answer is null.
  return kits.empty() ? nullptr : engine::World::Current().cosmetic_random().Pick(kits);
}

std::optional<std::string> GameItemDataControl::IsInPack(const GameItemPtr& item,
                                                         const std::vector<ShopItemClass>& shop) {
  // An item whose type could not be read is stored as None, so without this test two untyped items
  // with the same id would count as a match.
  if (!item || item->type == GameItemType::None) return std::nullopt;
  for (const ShopItemClass& entry : shop) {
    const bool holds_item = std::ranges::count(entry.earn.gameItem, GameItemUserClass(*item)) > 0;
    if (entry.active && IsItemPack(entry) && holds_item) return engine::EnumName(entry.sku);
  }
  return std::nullopt;
}

}  // namespace model
