/// What the user has bought, and the records of a purchase on its way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/items/item_response.h"
#include "model/items/offers.h"

namespace model {

struct PurchaseResponse {
  std::string id;
  std::string sku;
  int price = 0;
  std::string date;
  std::string token;
};
BOOST_DESCRIBE_STRUCT(PurchaseResponse, (), (id, sku, price, date, token))

struct PurchaseClass {
  std::string Id;
  std::string Sku;
  int Price = 0;
  std::string Token;
  std::string PurchaseDate;

  PurchaseClass() = default;
  explicit PurchaseClass(const PurchaseResponse& purchase);
};

class PurchaseProfile {
 public:
  std::vector<PurchaseClass> PurchaseCollection;

  /// Appends.
  void Set(const std::vector<PurchaseResponse>& purchases);
  void Add(PurchaseClass purchase) { PurchaseCollection.push_back(std::move(purchase)); }
  bool Clone(const PurchaseProfile& purchases);
  bool IsBuyShopSku(std::string_view sku) const;
  /// Whether the user has ever paid real money.
  bool IsBuyer() const;
};

struct CreatePurchaseRequest {
  std::string sku;
  /// The app store's token; absent when coins or gems pay.
  std::optional<std::string> token;
  std::optional<std::string> apk_name;
  std::optional<int> offer_id;
  std::optional<OfferMetaDataClass> offer_meta_data;
};
BOOST_DESCRIBE_STRUCT(CreatePurchaseRequest, (), (sku, token, apk_name, offer_id, offer_meta_data))

struct CreatePurchaseResponse {
  ItemList cost;
  PurchaseResponse purchases;
  ItemList earn;

  bool Complete() const { return !purchases.sku.empty() || !earn.empty(); }
};
BOOST_DESCRIBE_STRUCT(CreatePurchaseResponse, (), (cost, purchases, earn))

/// Saved under "FailedPurchase" from the payment until the server has credited it.
struct FailedPurchase {
  std::string Sku;
  std::string Token;
  std::optional<OfferClass> Offer;
};
BOOST_DESCRIBE_STRUCT(FailedPurchase, (), (Sku, Token, Offer))

}  // namespace model
