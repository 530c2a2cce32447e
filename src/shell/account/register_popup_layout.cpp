/*
 * Builds the registration form, its fields in the order that RegisterPopupUI::FirstFault checks
 * them. Bind hands each field to the popup, which reads them when the submit button calls
 * Register.
 */
#include "shell/account/account_layout.h"
#include "shell/account/register_popup.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(RegisterPopupUI& popup) {
  return account::Form(
             "RegisterPopupUI", "RegisterTitle", [&popup] { popup.Close(); }, "emoji/shield", "RegisterHint")
      .Children(
          TextField("Username", "UsernameField", "icon/user-fill").Bind(popup.Username),
          PasswordField("Password", "PasswordField").Bind(popup.Password),
          PasswordField("ConfirmPassword", "ConfirmPasswordField").Bind(popup.ConfirmPassword),
          account::Submit(kConfirm, "RegisterSubmit", "icon/user-plus-fill", [&popup] { popup.Register(); }));
}

}  // namespace screens
