#include "squad/shop/purchase_record.h"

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
};
BOOST_DESCRIBE_STRUCT(SavedPurchase, (), (Sku, Token, Offer, Consumed))

platform::ProtectedStorage& Secrets() { return *platform::CurrentDevice().secrets; }

}  // namespace

std::optional<PendingPurchase> Load() {
  const std::optional<std::string> text = platform::Prefs().Find(kKey);
  if (!text) return std::nullopt;
  const auto saved = engine::json::TryRead<SavedPurchase>(*text);
  if (!saved) return std::nullopt;
  if (saved->Token.empty()) {
    return PendingPurchase{{saved->Sku, Secrets().Find(kTokenEntry).value_or(""), saved->Offer},
                           saved->Consumed.value_or(true)};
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
