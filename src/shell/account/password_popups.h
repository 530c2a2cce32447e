/// The password of an account: changed while signed in, or reset with a code mailed to its e-mail address.
#pragma once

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

/// Opened from the account popup of a registered account.
class ChangePasswordPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the three fields.
  void Close();
  void ChangePassword();

  ui::InputField* Password = nullptr;
  ui::InputField* NewPassword = nullptr;
  ui::InputField* ConfirmNewPassword = nullptr;
  core::UserClass* CurrentUser = nullptr;

 private:
  std::string FirstFault() const;
};

/// Asks for a code for a forgotten password, from the login popup.
class ForgetPasswordPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the field.
  void Close();
  /// Once the code is sent, the account takes the user id that it belongs to, for the reset.
  void SendEmail();

  ui::InputField* Email = nullptr;
};

/// Sets a new password with the mailed code, and then logs in with it.
class ResetPasswordPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the three fields.
  void Close();
  void Submit();

  ui::InputField* VerificationCode = nullptr;
  ui::InputField* Password = nullptr;
  ui::InputField* ConfirmPassword = nullptr;
  core::UserClass* CurrentUser = nullptr;
};

ui::Element Layout(ChangePasswordPopupUI& popup);
ui::Element Layout(ForgetPasswordPopupUI& popup);
ui::Element Layout(ResetPasswordPopupUI& popup);

}  // namespace screens
