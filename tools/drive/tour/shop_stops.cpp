#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/shop/failed_purchase_popup_ui.h"
#include "squad/shop/shop_menu.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourShop(Tour& tour) {
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  tour.Tap("HeaderUI/Gem");
  tour.Await("ShopMenu/Gem1");
  tour.Snap("ShopMenu", 1.5f);
  screens::ShopMenu& menu = *screens::UiHandler::Instance->ShopMenu;
  menu.Scroll(0, true);
  tour.Run(0.5f);
  tour.Snap("ShopMenu_Offers", 0.5f);
  menu.Scroll(1, true);
  tour.Snap("ShopMenu_Bundles", 0.5f);
  menu.Scroll(4, true);
  tour.Snap("ShopMenu_Boosters", 0.5f);
  screens::UiHandler::Instance->FailedPurchasePopup->ShowPopup("Gem3", [](bool) {});
  tour.Snap("FailedPurchasePopupUI", 1);
}

}  // namespace drive
