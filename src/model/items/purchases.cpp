/*
 * Keeps the user's purchases and tells from them whether a pack was bought and whether real money
 * was paid.
 */
#include "model/items/purchases.h"

#include <algorithm>

#include "model/menu_links.h"

namespace model {

PurchaseClass::PurchaseClass(const PurchaseResponse& purchase)
    : Id(purchase.id),
      Sku(purchase.sku),
      Price(purchase.price),
      Token(purchase.token),
      PurchaseDate(purchase.date) {}

void PurchaseProfile::Set(const std::vector<PurchaseResponse>& purchases) {
  for (const PurchaseResponse& purchase : purchases) Add(PurchaseClass(purchase));
}

bool PurchaseProfile::Clone(const PurchaseProfile& purchases) {
  PurchaseCollection = purchases.PurchaseCollection;
  return true;
}

bool PurchaseProfile::IsBuyShopSku(std::string_view sku) const {
  // An exact, case-sensitive comparison; buying the same pack several times makes no difference.
  return std::ranges::count(PurchaseCollection, sku, &PurchaseClass::Sku) > 0;
}

bool PurchaseProfile::IsBuyer() const {
  return std::ranges::any_of(PurchaseCollection, [](const PurchaseClass& purchase) {
    // The currency comes from the shop's price for the Sku, not from the purchase. A Sku without a
    // price does not count, nor does one priced in coins or gems.
    const std::optional<CostShopClass> price = core::Use<ShopPrices>().PriceOf(purchase.Sku);
    return price && price->currency == CurrencyType::Rial;
  });
}

}  // namespace model
