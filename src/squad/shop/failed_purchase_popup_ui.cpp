/*
 * Asks the player whether a store payment should be credited and hands the answer to the caller:
 * Apply reports true, Close reports false. ShowPopup keeps the caller's handler in callBack for
 * those two, and both run it before they hide the popup. IsPurchaseFailed needs no open popup and
 * looks only at the user's profile.
 */
#include "squad/shop/failed_purchase_popup_ui.h"

#include <algorithm>

#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "model/items/shop_item.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {

void FailedPurchasePopupUI::ShowPopup(const std::string& _sku, std::function<void(bool)> _callBack) {
  const model::ShopSku sku = model::GetSku(_sku);
  if (Sku) core::Extention::SetLocalizedStringOrText(Sku, "UiTable", engine::EnumName(sku));
  if (SkuImage) SkuImage->SetSprite(Catalogue().GetShopItemPicture(sku));
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
  callBack = std::move(_callBack);
}

bool FailedPurchasePopupUI::IsPurchaseFailed(const std::string& _token) {
  const auto& purchases = model::UserProfile().purchase.PurchaseCollection;
  // On an empty collection none_of is true, so the token then counts as failed.
  return std::ranges::none_of(purchases,
                              [&](const model::PurchaseClass& bought) { return bought.Token == _token; });
}

void FailedPurchasePopupUI::Apply() {
  engine::Call(callBack, true);
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
}

void FailedPurchasePopupUI::Close() {
  engine::Call(callBack, false);
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
}

}  // namespace screens
