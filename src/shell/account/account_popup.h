/// The account's user id, username and e-mail, and the doors to registration, e-mail, password and sign-out.
#pragma once

#include "core/upward.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"

namespace core {
class UserClass;
}

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace screens {

class AccountPopupUI : public engine::Component, public core::SignOut {
 public:
  /// Shows the current account; the register button serves a guest and the password button anyone else.
  void ShowPopup();
  void Close();
  void Register();
  void SubmitEmail();
  void ChangePassword();
  void CopyToClipboard();
  /// Asks first; then forgets the login and starts the game again from the splash.
  void SignOut();
  /// Without asking: the backend client's way out of an account that the server does not know.
  void LogoutAction() override { LogOut(); }

  /// What the player wrote, so these draw it as it is.
  ui::Text* UserId = nullptr;
  ui::Text* Username = nullptr;
  ui::Text* Email = nullptr;
  engine::Node* RegisterButton = nullptr;
  engine::Node* ChangePasswordButton = nullptr;
  core::UserClass* currentUser = nullptr;

 private:
  void LogOut();
};

ui::Element Layout(AccountPopupUI& popup);

}  // namespace screens
