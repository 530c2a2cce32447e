/// The shop service: the catalogue of "shopData", and every purchase with coins, gems or money.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "model/items/offers.h"
#include "model/items/shop_item.h"
#include "model/menu_links.h"
#include "shell/home/home_links.h"
#include "shell/startup/startup_links.h"

namespace screens {

class ShopHandler : public engine::Component,
                    public StoreLinks,
                    public ShopLinks,
                    public model::ShopPrices,
                    public model::CoinShop {
 public:
  static inline ShopHandler* Instance = nullptr;

  std::vector<model::ShopItemClass> ShopItemCollection;

  void Init() override;
  /// Makes bought one-time entries inactive and gives their club items again.
  void SyncData();

  /// The entry itself, so that a purchase can make it inactive; null when there is none.
  model::ShopItemClass* GetShopItem(model::ShopSku _shopSku);
  /// Only a text that is exactly a `ShopSku` name finds anything.
  model::ShopItemClass* GetShopItem(const std::string& _shopSku);

  void Purchase(const model::ShopItemClass& _shopItem);
  void Purchase(const model::ShopItemClass& _shopItem, const std::optional<model::OfferClass>& offer);
  void MarketPurchase(const model::ShopItemClass& _shopItem);
  void MarketPurchase(const model::ShopItemClass& _shopItem, const std::optional<model::OfferClass>& offer);

  void ApplyPurchese(const model::ShopItemClass& _shopItem);
  void ApplyPurchese(const model::ShopItemClass& _shopItem, const std::string& token, engine::Action end);
  void ApplyPurchese(const model::ShopItemClass& _shopItem, const std::optional<model::OfferClass>& offer,
                     const std::string& token, engine::Action end);
  /// The replay of a saved purchase.
  void ApplyPurchese(const std::string& _sku, const std::optional<model::OfferClass>& _offer,
                     const std::string& token, engine::Action end);
  void ApplyPurchese(model::ShopSku _sku, const std::optional<model::OfferClass>& _offer,
                     const std::string& token, engine::Action end);

  /// The saved purchase that the store was paid for and the server has not credited, if there is one.
  std::optional<model::FailedPurchase> UncreditedPurchase() const;

  // StoreLinks
  std::vector<model::ShopItemClass> ShopItems() override { return ShopItemCollection; }
  bool IsPurchaseFailed(const model::FailedPurchase& purchase) override;
  void ShowFailedPurchase(const model::FailedPurchase& purchase, engine::Action credited) override;
  void OpenStorePage() override;
  void OpenDeveloperPage() override;

  // ShopLinks
  std::optional<model::ShopItemClass> GetShopItem(model::ShopSku sku) const override;
  void Scroll(int section) override;
  void Purchase(const model::ShopItemClass& entry, const model::OfferClass& offer) override;

  // model::ShopPrices, model::CoinShop
  std::optional<model::CostShopClass> PriceOf(std::string_view sku) const override;
  void OpenCoinSection() override;

 protected:
  void Awake() override;

 private:
  /// The saved purchase is replayed, with the user's leave, before another store purchase may start.
  void ReplayThen(const model::FailedPurchase& purchase, engine::Action then);
  void Credit(model::ShopItemClass entry, const std::optional<model::OfferClass>& offer,
              const std::string& token, const engine::Action& end,
              const model::CreatePurchaseResponse& answer);
  void Refuse(const model::ShopItemClass& entry, const std::optional<model::OfferClass>& offer,
              const std::string& token, const engine::Action& end, const std::string& error);
  void DressTeam(const model::ShopItemClass& entry) const;
};

}  // namespace screens
