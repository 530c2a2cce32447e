/*
 * Builds the forms of the three password popups. Bind ties each input field to a pointer of its
 * popup, through which the popup's methods read it. The button and close handlers capture the
 * popup by reference, so it must outlive its elements.
 */
#include "shell/account/account_layout.h"
#include "shell/account/password_popups.h"

namespace screens {
using namespace ui;
using namespace theme;

// The fields stand in the order in which FirstFault checks them, so the notice concerns the
// topmost faulty field.
Element Layout(ChangePasswordPopupUI& popup) {
  return account::Form(
             "ChangePasswordPopupUI", "ChangePasswordTitle", [&popup] { popup.Close(); }, "emoji/key",
             "ChangePasswordHint")
      .Children(
          PasswordField("Password", "CurrentPasswordField").Bind(popup.Password),
          PasswordField("NewPassword", "NewPasswordField").Bind(popup.NewPassword),
          PasswordField("ConfirmNewPassword", "ConfirmPasswordField").Bind(popup.ConfirmNewPassword),
          account::Submit(kConfirm, "SavePassword", "icon/check-bold", [&popup] { popup.ChangePassword(); }));
}

Element Layout(ForgetPasswordPopupUI& popup) {
  return account::Form(
             "ForgetPasswordPopupUI", "ForgotPassword", [&popup] { popup.Close(); }, "emoji/e-mail",
             "ForgetPasswordHint")
      .Children(TextField("Email", "EmailField", "icon/envelope-simple-fill").Bind(popup.Email),
                account::Submit(kPrimary, "SendCode", "icon/paper-plane-tilt-fill",
                                [&popup] { popup.SendEmail(); }));
}

// The code field is not checked before sending; the two below it are. Password is the new password
// here, while in the change form that name means the current one.
Element Layout(ResetPasswordPopupUI& popup) {
  return account::Form(
             "ResetPasswordPopupUI", "ResetPasswordTitle", [&popup] { popup.Close(); },
             "emoji/locked-with-key", "ResetPasswordHint")
      .Children(TextField("VerificationCode", "CodeField", "icon/ticket-fill").Bind(popup.VerificationCode),
                PasswordField("Password", "NewPasswordField").Bind(popup.Password),
                PasswordField("ConfirmPassword", "ConfirmPasswordField").Bind(popup.ConfirmPassword),
                account::Submit(kConfirm, "ResetPasswordSubmit", "icon/sign-in-bold",
                                [&popup] { popup.Submit(); }));
}

}  // namespace screens
