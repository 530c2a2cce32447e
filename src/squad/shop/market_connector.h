/// The bridge to the app store: billing, and the store's pages of this application.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/billing.h"

namespace screens {

/// What the shop receives of a store purchase.
struct PurchaseInfo {
  std::string productId;
  /// A secret: never log it.
  std::string purchaseToken;
};

class MarketConnector : public engine::Component {
 public:
  using Callback = std::function<void(const std::optional<PurchaseInfo>&)>;
  /// Runs as soon as the store has taken the money, before the product is consumed.
  using Paid = std::function<void(const PurchaseInfo&)>;

  static inline MarketConnector* ins = nullptr;
  /// The application's page on the store's web site.
  static inline std::string appLink;

  /// Buys one product and consumes it; `callback` gets nothing when the store failed or the user cancelled.
  void Purchase(const std::string& sku, Callback _callback);
  void Purchase(const std::string& sku, Paid paid, Callback _callback);
  /// Consumes a product that was paid for earlier. `callback` runs once it is consumed, or gets nothing when
  /// the store could not consume it: the store may no longer hold it.
  void Consume(const std::string& sku, Callback _callback);

  void Rate() const;
  void OpenAPP() const { Rate(); }
  void OpenURL() const;
  void OpenDeveloperWeb() const;

  bool MarketReady = false;
  Callback callback;
  Paid paid;
  std::optional<platform::StorePurchase> LastPurchase;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ConsumeLast();

  /// True while a product paid for earlier is consumed: its failure goes to `callback`, with no retry.
  bool replaying_ = false;

  struct Listener : engine::Tracked {
  } listener_;
};

}  // namespace screens
