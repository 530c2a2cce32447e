/// The app store's in-app billing. Every outcome arrives as an event, possibly before the call returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace platform {

enum class PurchaseState { Purchased, Canceled, Refunded };

struct StorePurchase {
  std::string productId;
  /// A secret: never log it.
  std::string purchaseToken;
  std::string orderId;
  std::string developerPayload;
  /// Unix milliseconds.
  std::int64_t purchaseTime = 0;
  PurchaseState purchaseState = PurchaseState::Purchased;
  std::string signature;
};

struct SkuDetails {
  std::string productId;
  std::string title;
  std::string price;
};

class Billing {
 public:
  /// With the store's error text.
  using Failure = engine::Signal<const std::string&>;

  virtual ~Billing() = default;

  virtual void Init(const std::string& public_key) = 0;
  virtual void Purchase(const std::string& sku, const std::string& developer_payload) = 0;
  /// Until it is consumed, a product cannot be bought again.
  virtual void Consume(const std::string& sku) = 0;

  engine::Signal<> billingSupportedEvent;
  Failure billingNotSupportedEvent;
  engine::Signal<const std::vector<StorePurchase>&, const std::vector<SkuDetails>&>
      queryInventorySucceededEvent;
  Failure queryInventoryFailedEvent;
  engine::Signal<const std::vector<SkuDetails>&> querySkuDetailsSucceededEvent;
  Failure querySkuDetailsFailedEvent;
  engine::Signal<const std::vector<StorePurchase>&> queryPurchasesSucceededEvent;
  Failure queryPurchasesFailedEvent;
  engine::Signal<const StorePurchase&> purchaseSucceededEvent;
  Failure purchaseFailedEvent;
  engine::Signal<const StorePurchase&> consumePurchaseSucceededEvent;
  Failure consumePurchaseFailedEvent;
};

}  // namespace platform
