/*
 * Opens popups of the account and home menus for the settings, whose code then needs none of those
 * menus' headers. Each popup is looked up in a shared handler at the call, and one that is absent
 * is passed over.
 */
#include "shell/settings/neighbour_popups.h"

#include "shell/account/account_popup.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/left_sidebar_ui.h"

namespace screens {

namespace {

// Fits any popup type whose ShowPopup can be called without arguments.
template <class Popup>
void ShowIfPresent(Popup* popup) {
  if (popup) popup->ShowPopup();
}

}  // namespace

void OpenAccountPopup() { ShowIfPresent(PopupHandler::Instance->AccountPopup); }
void OpenRegisterPopup() { ShowIfPresent(PopupHandler::Instance->RegisterPopup); }
void OpenChangePasswordPopup() { ShowIfPresent(PopupHandler::Instance->ChangePasswordPopup); }

void OpenSocialMediaPopup() {
  if (HomeMenu* home = UiHandler::Instance->HomeMenu; home && home->LeftSidebar) {
    home->LeftSidebar->ShowSocialMediaPopup();
  }
}

}  // namespace screens
