/// A journey through the club, with a shop that sells the remote table "shopData" until the game has one.
#pragma once

#include <map>

#include "core/http/new_folder.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "shell/startup/startup_links.h"
#include "squad/club/club_menu.h"

namespace test {

struct ClubShop : screens::ShopLinks, screens::StoreLinks {
  std::vector<model::ShopItemClass> ShopItems() override {
    std::vector<model::ShopItemClass> entries;
    const auto table =
        core::NewFolder::Instance->RemoteConfig.GetKey<std::map<std::string, model::ShopItemResponse>>(
            "shopData");
    for (const auto& [sku, entry] : table) entries.emplace_back(model::GetSku(sku), entry);
    return entries;
  }
  std::optional<model::ShopItemClass> GetShopItem(model::ShopSku sku) const override {
    for (const model::ShopItemClass& entry : const_cast<ClubShop*>(this)->ShopItems()) {
      if (entry.sku == sku) return entry;
    }
    return std::nullopt;
  }
  void Purchase(const model::ShopItemClass& entry, const model::OfferClass& /*offer*/) override {
    bought.push_back(entry.sku);
  }

  /// The club's bundles, as the start-up would have made them with a shop.
  void MakePacks() {
    model::GameItemDataControl& items = model::Meta().GameItemDataControl;
    if (items.Pack.empty()) items.SetPackList(ShopItems());
  }

  std::vector<model::ShopSku> bought;
};

}  // namespace test
