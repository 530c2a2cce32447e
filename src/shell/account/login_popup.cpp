#include "shell/account/login_popup.h"

#include "core/http/new_folder.h"
#include "engine/ui/controls/input_field.h"
#include "shell/account/account_forms.h"
#include "shell/account/password_popups.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/startup/splash_menu.h"

namespace screens {

void LoginPopupUI::ShowPopup() { account::Open(*this); }

void LoginPopupUI::Close() { account::Close(*this, {Username, Password}); }

void LoginPopupUI::Login() { Login(Username->GetText(), Password->GetText()); }

// The login after a password reset sorts the refusals as this one does, so that only a ban shows the ban.
void LoginPopupUI::Login(const std::string& username, const std::string& password) {
  if (username.empty() || password.empty()) return account::Notify("FieldsMayNotBlank");
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  CurrentUser->Login(username, password,
                     Guard([this, username](const LoginAnswer& answer) { Answered(username, answer); }));
}

void LoginPopupUI::Answered(const std::string& username, const LoginAnswer& answer) {
  if (!answer.Succeeded() && answer.StatusCode != core::kUnauthorized)
    return account::Notify("ConnectionFailed");
  Close();
  if (answer.Succeeded()) return ContinueStartUp();
  if (answer.Body == "user_inactive") return UiHandler::Instance->BanUser(username);
  account::Notify(account::LoginRefusal(answer.Body));
}

void LoginPopupUI::ForgetPassword() {
  Close();
  PopupHandler::Instance->ForgetPasswordPopup->ShowPopup();
}

// A tap on the guest button now would make a new account over the one just saved.
void LoginPopupUI::ContinueStartUp() const {
  if (const screens::SplashMenu* splash = UiHandler::Instance->SplashMenu) {
    splash->LoginPanel->SetActive(false);
    splash->LoadingPanel->SetActive(true);
  }
  UiHandler::Instance->GetInitialConfig();
}

}  // namespace screens
