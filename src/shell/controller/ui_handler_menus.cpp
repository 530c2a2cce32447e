#include "shell/controller/ui_handler.h"

#include "shell/home/home_menu.h"
#include "shell/settings/setting_menu.h"
#include "shell/startup/splash_menu.h"
#include "squad/club/club_menu.h"
#include "squad/profile/profile_popup_ui.h"
#include "squad/shop/shop_menu.h"

namespace screens {
namespace {

/// The summary's figures wait for the popup to have risen.
constexpr float kProfileDelay = 0.35f;

}  // namespace

void UiHandler::ChangeMenu(MenuNameEnum menu) {
  // The lineup hides itself here as well, once it is among the menus.
  if (HomeMenu) HomeMenu->Deactive();
  if (ClubMenu) ClubMenu->Deactive();
  if (ShopMenu) ShopMenu->Deactive();
  switch (menu) {
    case MenuNameEnum::Splash:
      if (SplashMenu) SplashMenu->Init();
      break;
    case MenuNameEnum::Home:
      if (HomeMenu) HomeMenu->Init();
      break;
    case MenuNameEnum::Shop:
      if (ShopMenu) ShopMenu->Init(true);
      break;
    case MenuNameEnum::Club:
      if (ClubMenu) ClubMenu->Init();
      break;
    case MenuNameEnum::Lineup: break;
    default: return;
  }
  CurrentMenu = menu;
}

void UiHandler::ShowMenu(MenuNameEnum menu) {
  switch (menu) {
    case MenuNameEnum::Setting:
      if (SettingMenu) SettingMenu->Init();
      break;

    case MenuNameEnum::Profile:
      if (ProfilePopup) ProfilePopup->Init(nullptr, kProfileDelay, true);
      break;

    default: break;
  }
}

}  // namespace screens
