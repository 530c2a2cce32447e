/*
 * Fills the account popup from the current user and leads on to the register, e-mail and password
 * popups. `ShowPopup` must run before `CopyToClipboard`, because it sets `currentUser`. Each door
 * to another popup closes this one first, while signing out leaves it open behind a question.
 */
#include "shell/account/account_popup.h"

#include "core/http/new_folder.h"
#include "core/services/scenes_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"
#include "platform/device.h"
#include "shell/account/account_forms.h"
#include "shell/account/email_popups.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/theme.h"

namespace screens {
namespace {

/// A door that the account cannot use shows a closed face instead of its colour, its words as readable as on
/// an open one; it neither sinks nor answers.
void Usable(engine::Node& door, bool usable, const theme::BoxStyle& face) {
  // The door must carry both a button and a box, since neither pointer is checked.
  auto& button = *door.Get<ui::Button>();
  button.interactable = button.sinks = usable;
  door.Get<ui::Box>()->style = usable ? face : theme::kClosed;
}

}  // namespace

void AccountPopupUI::ShowPopup() {
  // Points at the shared user instead of copying it.
  currentUser = &core::NewFolder::Instance->CurrentUser;
  UserId->SetText(currentUser->userId);
  Username->SetText(currentUser->username);
  // Without a linked address the text is left alone, so the layout's "AccountNoEmail" entry can
  // stand there.
  if (const core::LinkClass* email = currentUser->GetLink(core::LinkType::email)) Email->SetText(email->Link);
  // A guest can register but has no password to change, so exactly one of these two doors is open.
  Usable(*RegisterButton, currentUser->isGuest, theme::kConfirm);
  Usable(*ChangePasswordButton, !currentUser->isGuest, theme::kSecondary);
  account::Open(*this);
}

void AccountPopupUI::Close() { UiHandler::Instance->HidePopup(node(), AnimationMode::Simple); }

void AccountPopupUI::Register() {
  Close();
  PopupHandler::Instance->RegisterPopup->ShowPopup();
}

void AccountPopupUI::SubmitEmail() {
  Close();
  PopupHandler::Instance->SubmitEmailPopup->ShowPopup();
}

void AccountPopupUI::ChangePassword() {
  Close();
  PopupHandler::Instance->ChangePasswordPopup->ShowPopup();
}

void AccountPopupUI::CopyToClipboard() { platform::CurrentDevice().clipboard->SetText(currentUser->userId); }

void AccountPopupUI::SignOut() {
  ShowMessage({.description = "AreYouSureSignOut",
               .type = core::MsgBoxType::PreferedNoAnswer,
               .callback = Guard([this](bool yes) {
                 // Any answer but yes leaves the account as it is.
                 if (yes) LogOut();
               })});
}

void AccountPopupUI::LogOut() {
  // The saved data goes before the menu scene loads, so that the new start does not find the old
  // login.
  core::NewFolder::Instance->CurrentUser.DeleteSavedData();
  core::Use<core::LoadingOverlay>().StartLoading();
  world().LoadScene(core::kMenuScene);
}

}  // namespace screens
