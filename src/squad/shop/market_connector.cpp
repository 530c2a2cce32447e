/*
 * Turns the billing events of the device into answers for one purchase at a time. Purchase stores
 * the handlers and starts the payment; the success event then keeps the purchase, runs paid and
 * consumes the product, and the product's data reaches callback only once it is consumed. Consume
 * enters the same path at its last step, for a product paid for earlier. The subscriptions are
 * made in OnEnable and dropped in OnDisable.
 */
#include "squad/shop/market_connector.h"

#include <utility>

#include "core/config/build_settings.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/upward.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "shell/popups/msg_box.h"

namespace screens {
namespace {

using platform::Severity;

// Null without a device or without billing on it, so callers test the result before they use it.
platform::Billing* Store() {
  platform::Device* device = platform::FindDevice();
  return device ? device->billing.get() : nullptr;
}

void Report(const std::string& what, const std::string& error) {
  core::GameAnalyticsHandler::SendError(Severity::Critical, what, error);
}

// The id is appended with nothing in between, so a configured link must end exactly where the id
// belongs.
std::string WithApplication(const std::string& link) { return link + core::Settings().ApplicationId; }

}  // namespace

void MarketConnector::Awake() { Publish(ins); }

void MarketConnector::Start() {
  // The link is put together once here; OpenURL uses the stored text, which is empty until then.
  appLink = WithApplication(core::Settings().Store.WebPagePrefix);
  if (platform::Billing* store = Store()) store->Init(core::Settings().Store.PublicKey);
}

void MarketConnector::OnEnable() {
  platform::Billing* store = Store();
  if (!store) return;
  // ShopHandler::MarketPurchase turns buyers away while this flag is false, so no payment starts
  // before the store has reported that billing works.
  store->billingSupportedEvent.Subscribe(listener_, [this] { MarketReady = true; });
  store->billingNotSupportedEvent.Subscribe(listener_, [](const std::string& error) {
    ins->MarketReady = false;
    Report("Myket Connect Failure", error);
  });
  store->queryInventorySucceededEvent.Subscribe(
      listener_, [](const std::vector<platform::StorePurchase>& purchases,
                    const std::vector<platform::SkuDetails>& skus) {
        engine::LogInfo("queryInventorySucceededEvent. total purchases: {}, total skus: {}", purchases.size(),
                        skus.size());
        // Only the product id is written to the log, because a purchase also carries its secret
        // token.
        for (const auto& purchase : purchases) engine::LogInfo("{}", "purchase: " + purchase.productId);
        for (const auto& sku : skus) engine::LogInfo("{}", "sku: " + sku.productId);
      });
  store->queryInventoryFailedEvent.Subscribe(
      listener_, [](const std::string& error) { Report("MyketQueryInventoryFailedEvent", error); });
  store->querySkuDetailsSucceededEvent.Subscribe(
      listener_, [](const std::vector<platform::SkuDetails>& skus) {
        engine::LogInfo("{}", "querySkuDetailsSucceededEvent. total skus: " + std::to_string(skus.size()));
        for (const auto& sku : skus) engine::LogInfo("{}", "sku: " + sku.productId);
      });
  store->querySkuDetailsFailedEvent.Subscribe(
      listener_, [](const std::string& error) { Report("MyketQuerySkuDetailsFailedEvent", error); });
  store->queryPurchasesSucceededEvent.Subscribe(
      listener_, [](const std::vector<platform::StorePurchase>& purchases) {
        engine::LogInfo("{}",
                        "queryPurchasesSucceededEvent. total purchases: " + std::to_string(purchases.size()));
        for (const auto& purchase : purchases) engine::LogInfo("{}", "purchase: " + purchase.productId);
      });
  store->queryPurchasesFailedEvent.Subscribe(
      listener_, [](const std::string& error) { Report("MyketQueryPurchasesFailedEvent", error); });
  store->purchaseSucceededEvent.Subscribe(listener_, [this](const platform::StorePurchase& purchase) {
    // Stored first because ConsumeLast takes the product from here, and so does a later retry of
    // the consume.
    LastPurchase = purchase;
    // The payment is recorded before anything else can go wrong, so that a restart can still credit it.
    engine::Call(paid, PurchaseInfo{purchase.productId, purchase.purchaseToken});
    ConsumeLast();
  });
  store->purchaseFailedEvent.Subscribe(listener_, [this](const std::string& error) {
    engine::Call(callback, std::nullopt);
    Report("MyketPurchaseFailedEvent", error);
  });
  store->consumePurchaseSucceededEvent.Subscribe(listener_, [this](const platform::StorePurchase& purchase) {
    // Cleared before the callback runs, so that a Consume started from inside it keeps the flag it
    // sets.
    replaying_ = false;
    engine::Call(callback, PurchaseInfo{purchase.productId, purchase.purchaseToken});
  });
  store->consumePurchaseFailedEvent.Subscribe(listener_, [this](const std::string& error) {
    Report("MyketConsumePurchaseFailedEvent", error);
    // A replayed product may be gone from the store already; the server still decides on its token.
    if (std::exchange(replaying_, false)) return engine::Call(callback, std::nullopt);
    // The money is already taken, so the retry repeats only the consume and not the payment. The
    // value passed by the message is ignored, and callback stays unanswered until a consume
    // succeeds.
    ShowMessage({.description = "MarketConnectionError", .ok = "Retry", .callback = Guard([this](bool) {
                                                                          ConsumeLast();
                                                                        })});
  });
}

void MarketConnector::OnDisable() {
  if (platform::Billing* store = Store()) {
    // The handlers of these events all take an error text, so their addresses fit one list. Each
    // event subscribed to in OnEnable needs its counterpart in this method.
    for (auto* event : {&store->billingNotSupportedEvent, &store->queryInventoryFailedEvent,
                        &store->querySkuDetailsFailedEvent, &store->queryPurchasesFailedEvent,
                        &store->purchaseFailedEvent, &store->consumePurchaseFailedEvent})
      event->Unsubscribe(listener_);
    store->billingSupportedEvent.Unsubscribe(listener_);
    store->queryInventorySucceededEvent.Unsubscribe(listener_);
    store->querySkuDetailsSucceededEvent.Unsubscribe(listener_);
    store->queryPurchasesSucceededEvent.Unsubscribe(listener_);
    store->purchaseSucceededEvent.Unsubscribe(listener_);
    store->consumePurchaseSucceededEvent.Unsubscribe(listener_);
  }
}

void MarketConnector::Purchase(const std::string& sku, Callback _callback) {
  Purchase(sku, {}, std::move(_callback));
}

void MarketConnector::Purchase(const std::string& sku, Paid _paid, Callback _callback) {
  // There is one slot for each handler, so a new call replaces those of an earlier purchase. They
  // are set before the store is called, so that its events find the right ones.
  callback = std::move(_callback);
  paid = std::move(_paid);
  replaying_ = false;
  engine::LogInfo("{}", "Purchase: " + sku);
  if (platform::Billing* store = Store()) store->Purchase(sku, core::NewFolder::Instance->CurrentUser.userId);
}

void MarketConnector::Consume(const std::string& sku, Callback _callback) {
  callback = std::move(_callback);
  // The payment was made and recorded earlier, so the handler of a previous Purchase must not stay
  // behind.
  paid = {};
  replaying_ = true;
  // The product id is enough here, since ConsumeLast reads nothing else of the purchase.
  LastPurchase = platform::StorePurchase{.productId = sku};
  ConsumeLast();
}

void MarketConnector::ConsumeLast() {
  platform::Billing* store = Store();
  if (store && LastPurchase) store->Consume(LastPurchase->productId);
}

void MarketConnector::Rate() const {
  const core::StoreSettings& store = core::Settings().Store;
  platform::CurrentDevice().urls->View(WithApplication(store.CommentLink), store.Package);
}

void MarketConnector::OpenURL() const { platform::CurrentDevice().urls->Open(appLink); }

void MarketConnector::OpenDeveloperWeb() const {
  platform::CurrentDevice().urls->View(WithApplication(core::Settings().Store.DeveloperLink), "");
}

}  // namespace screens
