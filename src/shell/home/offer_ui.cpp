/*
 * Fills the banner from an offer, counts its time down and leads a tap to the pack box and the
 * purchase. The flag inited is the gate: Init sets it at its very end, hiding or disabling the
 * banner clears it, and Click and Show stop at once while it is false.
 */
#include "shell/home/offer_ui.h"

#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/manager/match_links.h"
#include "model/meta_handler.h"
#include "model/player/player_class.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"

namespace screens {
using core::Use;

namespace {

constexpr int kTickEvery = 5;

}  // namespace

void OfferUI::Init(const model::OfferClass& offer) {
  if (!Use<match::Onboarding>().IsEnd() || offer.items.empty()) return;
  Offer = offer;
  ShopItem = Use<ShopLinks>().GetShopItem(model::GetSku(offer.Sku));
  if (!ShopItem) return;
  core::Extention::SetLocalizedStringOrText(Name, "UiTable", engine::EnumName(ShopItem->sku));
  Pack->SetSprite(Catalogue().GetShopItemPicture(ShopItem->sku));
  const model::ConstPlayerPtr player =
      model::Meta().PlayerDataControl.GetPlayer(offer.items.front().player_id);
  // An offer of a player whom the tables do not know shows the default portrait.
  Player->SetSprite(player ? Catalogue().GetPlayerPicture(*player)
                           : Catalogue().GetPlayerPicture(model::PlayerClass{}));
  SetActive(true);
  Tick();
  // Tick has just hidden the banner if the offer is over, even when EndUnix equals the present
  // second, so the flag follows the outcome instead of being set to true.
  inited = ActiveSelf();
}

void OfferUI::Hide() {
  SetActive(false);
  inited = false;
}

void OfferUI::Update() {
  if (world().FrameCount() % kTickEvery == 0) Tick();
}

void OfferUI::Tick() {
  const std::int64_t left = std::int64_t{Offer.EndUnix} - core::UnixTimeCtrl::ins->Now_unix;
  if (left <= 0) return Hide();
  if (Timer) Timer->SetText(core::Extention::ToTime(left));
}

void OfferUI::Click() {
  if (!inited) return;
  // Counts taps on the banner; a direct call of Show leaves the number alone.
  ++UiHandler::Instance->OfferMetaData.click;
  Show();
}

void OfferUI::Show() {
  if (!inited) return;
  // The callback keeps its own copy of the item, so the purchase does not hang on ShopItem staying
  // unchanged.
  const model::ShopItemClass entry = *ShopItem;
  Use<PackViews>().ShowOffer(entry, Offer, [entry](bool yes, const std::optional<model::OfferClass>& shown) {
    if (yes && shown && model::ProfileHandler::Instance->CheckCurrency(entry.cost.currency, entry.cost.price))
      Use<ShopLinks>().Purchase(entry, *shown);
  });
}

}  // namespace screens
