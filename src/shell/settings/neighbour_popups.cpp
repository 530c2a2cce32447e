#include "shell/settings/neighbour_popups.h"

#include "shell/account/account_popup.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#include "shell/controller/popup_handler.h"

namespace screens {

namespace {

template <class Popup>
void ShowIfPresent(Popup* popup) {
  if (popup) popup->ShowPopup();
}

}  // namespace

void OpenAccountPopup() { ShowIfPresent(PopupHandler::Instance->AccountPopup); }
void OpenRegisterPopup() { ShowIfPresent(PopupHandler::Instance->RegisterPopup); }
void OpenChangePasswordPopup() { ShowIfPresent(PopupHandler::Instance->ChangePasswordPopup); }

// The social channels' popup comes with the competitions; until then the button only closes.
void OpenSocialMediaPopup() {}

}  // namespace screens
