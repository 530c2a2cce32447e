#include "shell/settings/neighbour_popups.h"

#include "shell/controller/popup_handler.h"

// The account popups are a part of the menus of their own, and a build may leave them out.
#if __has_include("shell/account/account_popup.h")
#include "shell/account/account_popup.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#define VELMORA_ACCOUNT_POPUPS 1
#endif

namespace screens {

namespace {

template <class Popup>
void ShowIfPresent([[maybe_unused]] Popup* popup) {
#ifdef VELMORA_ACCOUNT_POPUPS
  if (popup) popup->ShowPopup();
#endif
}

}  // namespace

void OpenAccountPopup() { ShowIfPresent(PopupHandler::Instance->AccountPopup); }
void OpenRegisterPopup() { ShowIfPresent(PopupHandler::Instance->RegisterPopup); }
void OpenChangePasswordPopup() { ShowIfPresent(PopupHandler::Instance->ChangePasswordPopup); }

// The side bar, which shows the channels with their prizes, is not among the menus yet.
void OpenSocialMediaPopup() {}

}  // namespace screens
