#include "squad/shop/purchase_record.h"

#include "core/services/game_analytics_handler.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "platform/device.h"

namespace screens::purchase_record {
namespace {

constexpr const char* kKey = "FailedPurchase";
constexpr const char* kTokenEntry = "FailedPurchase/Token";

/// The saved form: the token is empty here once it is kept in protected storage.
struct SavedPurchase {
  std::string Sku;
  std::string Token;
  std::optional<model::OfferClass> Offer;
  std::optional<bool> Consumed;
  /// Set once a record whose protected token could not be read has been reported.
  std::optional<bool> TokenLost;
};
BOOST_DESCRIBE_STRUCT(SavedPurchase, (), (Sku, Token, Offer, Consumed, TokenLost))

platform::ProtectedStorage& Secrets() { return *platform::CurrentDevice().secrets; }

}  // namespace

std::optional<PendingPurchase> Load() {
  const std::optional<std::string> text = platform::Prefs().Find(kKey);
  if (!text) return std::nullopt;
  const auto saved = engine::json::TryRead<SavedPurchase>(*text);
  if (!saved) return std::nullopt;
  if (saved->Token.empty()) {
    const std::string token = Secrets().Find(kTokenEntry).value_or("");
    if (!token.empty())
      return PendingPurchase{{saved->Sku, token, saved->Offer}, saved->Consumed.value_or(true)};
    // Without its token the server cannot credit the payment, and sending it again would only be refused.
    // The record stays for support (and for a later start that can read the token again); it is reported
    // once.
    if (!saved->TokenLost.value_or(false)) {
      engine::LogError("{}", "The saved store purchase of " + saved->Sku + " has lost its token");
      core::GameAnalyticsHandler::SendError(platform::Severity::Critical, "PurchaseTokenLost", saved->Sku);
      SavedPurchase reported = *saved;
      reported.TokenLost = true;
      platform::Prefs().SetString(kKey, engine::json::Write(reported));
    }
    return std::nullopt;
  }
  // A token in the clear moves into protected storage; should that fail, the record stays as it was.
  const PendingPurchase clear{{saved->Sku, saved->Token, saved->Offer}, saved->Consumed.value_or(true)};
  Save(clear);
  return clear;
}

bool Save(const PendingPurchase& purchase) {
  if (!Secrets().Store(kTokenEntry, purchase.record.Token)) {
    engine::LogError("The store purchase could not be kept on the device");
    return false;
  }
  const SavedPurchase saved{purchase.record.Sku, "", purchase.record.Offer, purchase.consumed};
  platform::Prefs().SetString(kKey, engine::json::Write(saved));
  return true;
}

void DeleteIfToken(const std::string& token) {
  const std::optional<PendingPurchase> saved = Load();
  if (!saved || token.empty() || saved->record.Token != token) return;
  platform::Prefs().DeleteKey(kKey);
  Secrets().Erase(kTokenEntry);
}

}  // namespace screens::purchase_record
