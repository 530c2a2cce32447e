#include <utility>

#include "core/config/live_options.h"
#include "engine/assets/assets.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_menu.h"
#include "shell/home/popups/levelup_popup_ui.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/rating_popup_ui.h"
#include "shell/home/popups/team_name_popup_ui.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

void OfferOnHome(Tour& tour) {
  model::ProfileClass& profile = model::UserProfile();
  if (profile.offer.OfferCollection.empty()) {
    profile.offer.OfferCollection.push_back(
        {.Id = 7,
         .EndUnix = static_cast<int>(tour.backend().Now() + 5 * 3600 + 1260),
         .Sku = "EpicPack",
         .items = {{.player_id = "P51"}}});
  }
}

}  // namespace

void TourHome(Tour& tour) {
  tour.LaunchAtHome();
  tour.Await("HomeMenu");
  OfferOnHome(tour);
  screens::UiHandler& menus = *screens::UiHandler::Instance;
  menus.ChangeMenu(screens::MenuNameEnum::Home);
  tour.Snap("HomeMenu", 2);
  tour.Snap("HeaderUI", 0);
  tour.Tap("LeftSidebarUI/Toggle");
  tour.Snap("HomeMenu_sidebar_hidden", 0.5f);
  tour.Tap("LeftSidebarUI/Toggle");

  core::LiveOptions::Instance->UIData.homeMenuIconsOrder = 2;
  menus.ChangeMenu(screens::MenuNameEnum::Home);
  tour.Snap("HomeMenu_Menus2", 1);

  // What a basket pays out, flying to the header.
  core::Use<model::HeaderCounters>().Collect(model::CurrencyType::Coin, 800);
  core::Use<model::HeaderCounters>().Collect(model::CurrencyType::Gem, 12);
  tour.Snap("CollectionController", 1.3f);
  tour.Run(3);

  // The basket after today's openings: a real tap asks about the extra basket for a video.
  const int opened_today = std::exchange(model::UserProfile().basket.dayBasket, 10);
  menus.ChangeMenu(screens::MenuNameEnum::Home);
  tour.Tap("BallBasketUI");
  tour.Snap("BallBasketUI");
  tour.Tap("MsgBox/No");

  // The home menu's popups open over the home that a player sees: the first layout, and a basket that still
  // takes balls.
  core::LiveOptions::Instance->UIData.homeMenuIconsOrder = 0;
  model::UserProfile().basket.dayBasket = opened_today;
  menus.ChangeMenu(screens::MenuNameEnum::Home);

  screens::PopupHandler& popups = *screens::PopupHandler::Instance;
  popups.TeamNamePopup->ShowPopup({});
  tour.Type("TeamNamePopupUI/TeamName", "شاهین‌های البرز");
  tour.Snap("TeamNamePopupUI");
  tour.Tap("TeamNamePopupUI/Close");

  popups.RatingPopup->ShowPopup();
  tour.Snap("RatingPopupUI", 1.2f);
  tour.Tap("RatingPopupUI/Close");

  engine::Assets& art = tour.world().assets();
  popups.PromoteBanner->Show({art.Sprite("challenges/Challenge1"), art.Sprite("challenges/Carnival1"),
                              art.Sprite("challenges/GloryRoad1")},
                             {});
  tour.Snap("PromoteBannerUI");
  tour.Tap("PromoteBannerUI/Close");

  // The popup opens when a match has brought the xp to the level's threshold: the header shows the bar full
  // at the old level while the popup counts on to the next; confirming it levels the user up.
  model::ProfileClass& profile = model::UserProfile();
  const int level = profile.level;
  profile.xp = model::Meta().GetUserLevelXp(profile.level) + 30;
  tour.backend().SetAccountState({.xp = profile.xp});
  menus.Header->Init(true);
  model::ProfileHandler::Instance->UserLevelCheck();
  tour.Snap("LevelupPopupUI", 2.5f);
  tour.Tap("LevelupPopupUI/Ok");
  tour.Run(1);
  if (profile.level != level + 1)
    tour.errors.push_back("LevelupPopupUI: confirming it did not level the user up");
}

}  // namespace drive
