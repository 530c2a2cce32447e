#include "shell/controller/ui_handler.h"

#include "shell/settings/setting_menu.h"
#include "shell/startup/splash_menu.h"
#include "shell/home/home_menu.h"

namespace screens {

void UiHandler::ChangeMenu(MenuNameEnum menu) {
  switch (menu) {
    case MenuNameEnum::Splash:
      if (SplashMenu) SplashMenu->Init();
      break;

    case MenuNameEnum::Home:
      if (HomeMenu) HomeMenu->Init();
      break;

    case MenuNameEnum::Shop: break;

    case MenuNameEnum::Lineup: break;

    case MenuNameEnum::Club: break;

    default: return;
  }
  if (HomeMenu && menu != MenuNameEnum::Home) HomeMenu->Deactive();
  CurrentMenu = menu;
}

void UiHandler::ShowMenu(MenuNameEnum menu) {
  switch (menu) {
    case MenuNameEnum::Setting:
      if (SettingMenu) SettingMenu->Init();
      break;

    case MenuNameEnum::Profile: break;

    default: break;
  }
}

}  // namespace screens
