/*
 * Keeps the catalogue and carries a purchase from the tap to the credited items. Purchase sends
 * Rial entries through MarketPurchase and the store, and other entries straight to ApplyPurchese,
 * which asks the server and ends in Credit or Refuse. A store payment is saved through
 * purchase_record before the server is asked and deleted once it is credited, so an interrupted
 * one can be taken up again by ReplayThen. As only one such record exists, MarketPurchase settles
 * it before it starts a new payment.
 */
#include "squad/shop/shop_handler.h"

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/json/value.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "squad/club/club_menu.h"
#include "squad/shop/failed_purchase_popup_ui.h"
#include "squad/shop/market_connector.h"
#include "squad/shop/purchase_record.h"
#include "squad/shop/shop_menu.h"

namespace screens {
using core::Use;
using model::CurrencyType;
using model::ShopItemClass;
using model::ShopSku;
using Offer = std::optional<model::OfferClass>;

namespace {

// Applied only to the price reported to analytics as "IRR": a price of 50 is sent as 50000.
constexpr int kRialFactor = 1000;

model::ProfileClass& Profile() { return model::UserProfile(); }

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string SkuName(ShopSku sku) { return std::string(engine::EnumName(sku)); }

std::string ApkName() { return std::string(engine::EnumName(core::NewFolder::Instance->ApkName)); }

void Notice(const std::string& description, const std::string& ok = "Ok",
            std::vector<std::string> arguments = {}) {
  ShowMessage({.description = description, .ok = ok, .arguments = std::move(arguments)});
}

void ApplyQuietly(const model::ItemList& items) { model::ProfileHandler::Instance->ApplyItem(items, false); }

}  // namespace

void ShopHandler::Awake() {
  Publish(Instance);
  world().Provide<StoreLinks>(*this, this);
  world().Provide<ShopLinks>(*this, this);
  world().Provide<model::ShopPrices>(*this, this);
  world().Provide<model::CoinShop>(*this, this);
}

void ShopHandler::Init() {
  // A second Init starts afresh, and pointers that GetShopItem gave out before are no longer
  // valid. Text that is not a JSON object leaves the catalogue empty.
  ShopItemCollection.clear();
  const std::string text = core::NewFolder::Instance->RemoteConfig.GetKeyAsync("shopData");
  const std::optional<engine::json::Value> data = engine::json::Value::TryParse(text);
  if (data && data->IsObject()) {
    for (const auto& [key, value] : data->Members()) {
      const std::optional<ShopSku> sku = engine::ParseEnum<ShopSku>(key);
      // Turning the value back into its name and comparing keeps only keys spelled exactly like a
      // ShopSku; the others are skipped.
      if (!sku || SkuName(*sku) != key) continue;
      const auto entry = engine::json::TryRead<model::ShopItemResponse>(value);
      // An entry that cannot be read is still listed, but inactive, so GetShopItem finds it and it
      // is not on offer.
      ShopItemCollection.emplace_back(*sku, entry.value_or(model::ShopItemResponse{.active = false}));
    }
  }
  SyncData();
}

void ShopHandler::SyncData() {
  for (ShopItemClass& entry : ShopItemCollection) {
    // Only entries that sell once and that the profile already holds are touched; the others keep
    // the state the configuration gave them.
    if (!entry.oneTimePurchase || !Profile().purchase.IsBuyShopSku(SkuName(entry.sku))) continue;
    entry.active = false;
    std::vector<model::GameItemUserClass> items;
    for (const auto& item : entry.earn.gameItem)
      if (item.type != model::GameItemType::None) items.push_back(item);
    Profile().gameItem.AddRangeToInventory(items);
  }
}

ShopItemClass* ShopHandler::GetShopItem(ShopSku _shopSku) {
  // The pointer leads into ShopItemCollection, so use it at once and do not keep it across Init.
  for (ShopItemClass& entry : ShopItemCollection)
    if (entry.sku == _shopSku) return &entry;
  return nullptr;
}

ShopItemClass* ShopHandler::GetShopItem(const std::string& _shopSku) {
  const std::optional<ShopSku> sku = engine::ParseEnum<ShopSku>(_shopSku);
  return sku && SkuName(*sku) == _shopSku ? GetShopItem(*sku) : nullptr;
}

// Hands out a copy, so changes made to it do not reach the catalogue, unlike those made through
// the pointer overloads.
std::optional<ShopItemClass> ShopHandler::GetShopItem(ShopSku sku) const {
  for (const ShopItemClass& entry : ShopItemCollection)
    if (entry.sku == sku) return entry;
  return std::nullopt;
}

std::optional<model::CostShopClass> ShopHandler::PriceOf(std::string_view sku) const {
  const std::optional<ShopSku> key = engine::ParseEnum<ShopSku>(sku);
  // The same exact-name test as in Init, so a text that merely parses to a SKU has no price.
  if (!key || engine::EnumName(*key) != sku) return std::nullopt;
  const std::optional<ShopItemClass> entry = GetShopItem(*key);
  return entry ? std::optional(entry->cost) : std::nullopt;
}

void ShopHandler::Purchase(const ShopItemClass& _shopItem) { Purchase(_shopItem, Offer()); }

void ShopHandler::Purchase(const ShopItemClass& entry, const model::OfferClass& offer) {
  // The explicit Offer selects the overload that does the work; passing offer as it is would match
  // this method again and recurse without end.
  Purchase(entry, Offer(offer));
}

void ShopHandler::Purchase(const ShopItemClass& _shopItem, const Offer& offer) {
  // Rial is paid through the store, which yields a token. Any other currency goes to the server
  // directly, with an empty token and so without a saved record.
  if (_shopItem.cost.currency == CurrencyType::Rial) return MarketPurchase(_shopItem, offer);
  ApplyPurchese(_shopItem);
}

void ShopHandler::MarketPurchase(const ShopItemClass& _shopItem) { MarketPurchase(_shopItem, Offer()); }

void ShopHandler::MarketPurchase(const ShopItemClass& _shopItem, const Offer& offer) {
  // One record is kept: a payment that is still to be credited goes first.
  if (const std::optional<model::FailedPurchase> pending = UncreditedPurchase()) {
    // Once the old payment is credited, this method runs again from the top and checks for a
    // pending record anew. If the player declines, the new purchase does not start.
    return ReplayThen(*pending, Guard([this, _shopItem, offer] { MarketPurchase(_shopItem, offer); }));
  }
  MarketConnector* market = MarketConnector::ins;
  if (!market || !market->MarketReady) {
    const bool myket = core::NewFolder::Instance->ApkName == core::ApkType::Myket;
    return Notice(myket ? "MyketConnectionError" : "BazaarConnectionError", "Retry");
  }
  // The store may know the product under a name of its own; without one, the SKU name serves for
  // both.
  const std::string product =
      _shopItem.cost.marketSku.empty() ? SkuName(_shopItem.sku) : _shopItem.cost.marketSku;
  engine::LogInfo("{}", "MarketPurchase: " + product);
  // The record keeps the ShopSku name and not the store's product name, because a replay looks the
  // entry up by SKU.
  const std::string sku = SkuName(_shopItem.sku);
  market->Purchase(
      product,
      [sku, offer](const PurchaseInfo& paid) {
        // Saved with consumed as false, since the store has taken the money but the consume is
        // still to come. ApplyPurchese saves the record again as consumed.
        purchase_record::Save({{sku, paid.purchaseToken, offer}, false});
      },
      Guard([this, _shopItem, offer](const std::optional<PurchaseInfo>& info) {
        // Nothing arrives when the payment failed or was cancelled. No record was written in that
        // case, so there is nothing to clear.
        if (!info) {
          core::GameAnalyticsHandler::SendError(platform::Severity::Critical, "PurchaseNull-" + ApkName());
          return Notice("CancelPurchase");
        }
        ApplyPurchese(_shopItem, offer, info->purchaseToken, [] {});
      }));
}

void ShopHandler::ApplyPurchese(const ShopItemClass& _shopItem) {
  ApplyPurchese(_shopItem, Offer(), "", [] {});
}

void ShopHandler::ApplyPurchese(const ShopItemClass& _shopItem, const std::string& token,
                                engine::Action end) {
  ApplyPurchese(_shopItem, Offer(), token, std::move(end));
}

void ShopHandler::ApplyPurchese(const std::string& _sku, const Offer& _offer, const std::string& token,
                                engine::Action end) {
  ApplyPurchese(model::GetSku(_sku), _offer, token, std::move(end));
}

void ShopHandler::ApplyPurchese(ShopSku _sku, const Offer& _offer, const std::string& token,
                                engine::Action end) {
  // A replay knows only the SKU, so the cost stays at its default and the items come from the
  // server's answer.
  ShopItemClass entry(_sku, model::CostShopClass{}, model::EarnShopClass(SkuName(_sku)));
  entry.active = true;
  ApplyPurchese(entry, _offer, token, std::move(end));
}

void ShopHandler::ApplyPurchese(const ShopItemClass& _shopItem, const Offer& offer, const std::string& token,
                                engine::Action end) {
  // Written before the request leaves, so a payment survives a lost answer or a restart and can be
  // replayed. Purchases without a token have nothing to replay.
  if (!token.empty()) purchase_record::Save({{SkuName(_shopItem.sku), token, offer}, true});
  model::CreatePurchaseRequest request{.sku = SkuName(_shopItem.sku), .apk_name = ApkName()};
  if (!token.empty()) request.token = token;
  // The id comes from the offer itself, the meta data from UiHandler as it stands when the request
  // is sent.
  if (offer) {
    request.offer_id = offer->Id;
    request.offer_meta_data = UiHandler::Instance->OfferMetaData;
  }
  model::Backend().Send(model::api::kCreatePurchase, request,
                        Guard([this, _shopItem, offer, token,
                               end](const core::HttpResponse<model::CreatePurchaseResponse>& answer) {
                          if (answer.Succeeded())
                            return Credit(_shopItem, offer, token, end, answer.SerializedBody);
                          // A body that is no ErrorResponse gives an empty text, which matches
                          // none of the errors Refuse knows and so leads to its retry message.
                          const auto error = engine::json::TryRead<core::ErrorResponse>(answer.Body);
                          Refuse(_shopItem, offer, token, end, error ? error->error : "");
                        }));
}

// The entry is taken by value because it is changed below. The answer comes later than the
// request, so the catalogue's own entry is looked up again instead of being held meanwhile.
void ShopHandler::Credit(ShopItemClass entry, const Offer& offer, const std::string& token,
                         const engine::Action& end, const model::CreatePurchaseResponse& answer) {
  // The record goes and the purchase enters the profile before end runs. A MarketPurchase waiting
  // in end would otherwise find the same payment still pending and ask about it again. An empty
  // token deletes nothing.
  purchase_record::DeleteIfToken(token);
  Profile().purchase.Add(model::PurchaseClass(answer.purchases));
  ShopItemClass* listed = GetShopItem(entry.sku);
  // A replay credits an entry built from the SKU alone: the listed one says whether it sells once.
  if (entry.oneTimePurchase || (listed && listed->oneTimePurchase)) {
    entry.active = false;
    // The entry above is only a copy; this change is the one that the catalogue and later lookups
    // see.
    if (listed) listed->active = false;
  }
  const std::string sku = SkuName(entry.sku);
  // The kind is read from the SKU name and the first match wins, so a name with both "Pack" and
  // "Bundle" is treated as a pack. New SKU names must be chosen with these words in mind.
  if (Contains(sku, "Pack")) {
    ApplyQuietly(answer.earn);
    // The popup receives end here, whereas the other branches call it themselves.
    Use<PackViews>().ShowPackPopup(entry.sku, answer.earn, end);
    core::GameAnalyticsHandler::SourceChange(answer.earn, "Pack", "Shop");
  } else if (Contains(sku, "Bundle")) {
    ApplyQuietly(answer.earn);
    // The popup gets an empty action because end is called at the close of this branch, whether or
    // not the shop is open; passing it here as well could run it twice.
    if (UiHandler::Instance->CurrentMenu == MenuNameEnum::Shop)
      Use<PackViews>().ShowPackPopup(ShopSku::None, answer.earn, [] {});
    core::GameAnalyticsHandler::SourceChange(answer.earn, "Bundle", "Shop");
    // A replayed entry holds only its own name, so a replayed bundle dresses nothing.
    DressTeam(entry);
    ClubMenu::SelectPackRequest();
    if (UiHandler::Instance->ClubMenu) UiHandler::Instance->ClubMenu->Refresh();
    engine::Call(end);
  } else if (Contains(sku, "Booster")) {
    ApplyQuietly(answer.earn);
    Notice("BoosterActive", "Ok", {core::Extention::GetLocalizedStringOrText("UiTable", sku)});
    engine::Call(end);
  } else {
    model::ProfileHandler::Instance->ApplyItem(answer.earn, true);
    core::GameAnalyticsHandler::SourceChange(answer.earn, "Gem", "Shop");
    engine::Call(end);
  }
  if (entry.cost.currency == CurrencyType::Rial) {
    core::GameAnalyticsHandler::SendBusinessEvent("IRR", entry.cost.price * kRialFactor,
                                                  Contains(sku, "Pack") ? "Pack" : "Gem", sku, "Shop");
  }
  // What was spent is taken from the server's answer and not from the price in entry.
  ApplyQuietly(answer.cost);
  for (const auto& paid : answer.cost) core::GameAnalyticsHandler::SinkChange(paid, "Pack", "Shop");
  // The offer is removed from the profile first, so that the menus refreshed after it no longer
  // find it there.
  if (offer) {
    Profile().offer.DeleteOffer(offer->Id);
    if (UiHandler::Instance->HomeMenu) UiHandler::Instance->HomeMenu->RefreshOffer();
    if (UiHandler::Instance->ShopMenu) UiHandler::Instance->ShopMenu->RefreshPackItem();
    platform::Prefs().DeleteKey("OfferMetaData");
  }
  // A one-time card that was just bought must not stay on sale.
  if (UiHandler::Instance->ShopMenu) UiHandler::Instance->ShopMenu->Refresh();
}

// Tells the cases apart by words in the server's error text, so these strings must match what the
// server sends. None of the three known errors runs end; only a retry that succeeds does.
void ShopHandler::Refuse(const ShopItemClass& entry, const Offer& offer, const std::string& token,
                         const engine::Action& end, const std::string& error) {
  if (Contains(error, "Not enough gem")) return Notice("NotEnoughGem");
  if (Contains(error, "Not enough coin")) return Notice("NotEnoughCoin");
  // This answer settles the saved purchase as well: its record is deleted, so no replay is offered
  // for it later.
  if (Contains(error, "Booster is active")) return purchase_record::DeleteIfToken(token);
  // A purchase in Rial has already been paid, so its message cannot be closed and leads only to
  // another try. The retry sends the same token and offer again.
  ShowMessage({.description = "ConnectionFailed",
               .ok = "Retry",
               .closable = entry.cost.currency != CurrencyType::Rial,
               .callback = Guard([this, entry, offer, token, end](bool retry) {
                 if (retry) ApplyPurchese(entry, offer, token, end);
               })});
}

// Puts on what the bundle contains. A kit id with "_H" sets the home kit and one with "_A" the
// away kit; the tests are independent, so an id with both sets both. When several items fit one
// place, the last one stays.
void ShopHandler::DressTeam(const ShopItemClass& entry) const {
  model::TeamClass& team = Profile().team;
  model::GameItemDataControl& items = model::Meta().GameItemDataControl;
  for (const model::GameItemUserClass& item : entry.earn.gameItem) {
    if (item.type == model::GameItemType::Kit && Contains(item.itemId, "_H"))
      team.homeKit = items.GetKit(item.itemId);
    if (item.type == model::GameItemType::Kit && Contains(item.itemId, "_A"))
      team.awayKit = items.GetKit(item.itemId);
    if (item.type == model::GameItemType::Ball) team.ball = items.GetBall(item.itemId);
    // A logo's item id is a number in text form: "12" sets logo 12, while "abc" does not parse and
    // keeps the present logo.
    if (item.type == model::GameItemType::Logo)
      team.logo = static_cast<int>(engine::json::ParseInteger(item.itemId).value_or(team.logo));
  }
}

std::optional<model::FailedPurchase> ShopHandler::UncreditedPurchase() const {
  const std::optional<PendingPurchase> saved = purchase_record::Load();
  // A saved record alone is not enough: its token must also be absent from the profile. The cast
  // is needed because StoreLinks declares IsPurchaseFailed without const, though it changes no
  // member here.
  if (!saved || !const_cast<ShopHandler*>(this)->IsPurchaseFailed(saved->record)) return std::nullopt;
  return saved->record;
}

bool ShopHandler::IsPurchaseFailed(const model::FailedPurchase& purchase) {
  // The record that the start-up read holds no token once that is kept apart; the saved one does.
  const std::optional<PendingPurchase> saved = purchase_record::Load();
  // The token of the given purchase comes first; the saved one only fills in when that is empty.
  const std::string token = !purchase.Token.empty() ? purchase.Token : saved ? saved->record.Token : "";
  // A record without a token cannot be credited, whatever the profile holds.
  if (token.empty()) return false;
  return FailedPurchasePopupUI::IsPurchaseFailed(token);
}

void ShopHandler::ShowFailedPurchase(const model::FailedPurchase& purchase, engine::Action credited) {
  const std::optional<PendingPurchase> saved = purchase_record::Load();
  // The saved record is preferred. The one passed in serves only to name the product in the popup,
  // since ReplayThen loads the record again before it credits anything.
  ReplayThen(saved ? saved->record : purchase, std::move(credited));
}

void ShopHandler::ReplayThen(const model::FailedPurchase& purchase, engine::Action then) {
  FailedPurchasePopupUI* popup = UiHandler::Instance->FailedPurchasePopup;
  // Without the popup the player cannot be asked, so nothing is credited and then does not run.
  if (!popup) return;
  popup->ShowPopup(purchase.Sku, Guard([this, then](bool apply) {
                     // Declining leaves the record in place, so the next store purchase asks about
                     // it again.
                     if (!apply) return;
                     // Read anew at the moment of the answer, because the record may have gone
                     // while the popup was open. In that case nothing is left to credit and the
                     // waiting action goes ahead.
                     const std::optional<PendingPurchase> saved = purchase_record::Load();
                     if (!saved) return engine::Call(then);
                     const model::FailedPurchase record = saved->record;
                     // Holds copies of the record and of then, since it may run long after this
                     // handler has returned, when the store answers.
                     const auto credit = [this, record, then] {
                       ApplyPurchese(record.Sku, record.Offer, record.Token, then);
                     };
                     if (saved->consumed || !MarketConnector::ins) return credit();
                     // The store was paid but the product was never consumed: that comes first.
                     const ShopItemClass* entry = GetShopItem(record.Sku);
                     // The record holds the SKU name, but the store needs its own product name,
                     // chosen as in MarketPurchase. An entry that has left the catalogue falls
                     // back to the SKU name.
                     const std::string product =
                         entry && !entry->cost.marketSku.empty() ? entry->cost.marketSku : record.Sku;
                     // The result is ignored on purpose: the credit follows a failed consume too,
                     // and ApplyPurchese then saves the record as consumed.
                     MarketConnector::ins->Consume(
                         product, Guard([credit](const std::optional<PurchaseInfo>&) { credit(); }));
                   }));
}

void ShopHandler::OpenStorePage() {
  if (MarketConnector::ins) MarketConnector::ins->OpenURL();
}

void ShopHandler::OpenDeveloperPage() {
  if (MarketConnector::ins) MarketConnector::ins->OpenDeveloperWeb();
}

void ShopHandler::Scroll(int section) {
  // Does nothing while no shop menu exists, which is why OpenCoinSection changes the menu before
  // it scrolls.
  if (ShopMenu* menu = UiHandler::Instance->ShopMenu) menu->Scroll(section, false);
}

void ShopHandler::OpenCoinSection() {
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Shop);
  Scroll(3);
}

}  // namespace screens
