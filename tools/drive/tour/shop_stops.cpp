/*
 * Enters the shop by the header's gem counter, takes a picture there and on three of its tabs, and
 * ends with the popup of a failed purchase.
 */
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/shop/failed_purchase_popup_ui.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourShop(Tour& tour) {
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  tour.Tap("HeaderUI/Gem");
  tour.Await("ShopMenu/Gem1");
  tour.Snap("ShopMenu", 1.5f);
  // By the tabs, as a player goes.
  tour.Tap("ShopMenu/TabGroup/Offer");
  tour.Snap("ShopMenu_Offers", 1);
  tour.Tap("ShopMenu/TabGroup/Bundle");
  tour.Snap("ShopMenu_Bundles", 1);
  tour.Tap("ShopMenu/TabGroup/Booster");
  tour.Snap("ShopMenu_Boosters", 1);
  // Opened directly, with a callback that drops the answer, so no purchase has to fail.
  screens::UiHandler::Instance->FailedPurchasePopup->ShowPopup("Gem3", [](bool) {});
  tour.Snap("FailedPurchasePopupUI", 1);
}

}  // namespace drive
