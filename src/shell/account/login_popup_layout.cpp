/*
 * Lays out the login form and publishes the popup as the world's AccountLinks, so start-up code
 * can open it without knowing its class.
 */
#include "shell/account/account_layout.h"
#include "shell/account/login_popup.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(LoginPopupUI& popup) {
  popup.world().Provide<AccountLinks>(popup, &popup);

  // The submit button needs a lambda because Login is overloaded; ForgetPassword has one form, so
  // its member pointer is enough.
  const Element actions = Row(kGap,
                              TextButton("Submit", kPrimary, "LoginSubmit", "icon/sign-in-bold")
                                  .Width(account::kWideButton)
                                  .OnClick([&popup] { popup.Login(); }),
                              TextButton("ForgetPassword", kQuiet, "ForgotPassword", "icon/key-fill")
                                  .Width(account::kWideButton)
                                  .OnClick(popup, &LoginPopupUI::ForgetPassword));
  // Bind fills Username and Password, which are null until then.
  return account::Form(
             "LoginPopupUI", "LoginTitle", [&popup] { popup.Close(); }, "emoji/locked-with-key", "LoginHint")
      .Children(TextField("Username", "UsernameField", "icon/user-fill").Bind(popup.Username),
                PasswordField("Password", "PasswordField").Bind(popup.Password), actions);
}

}  // namespace screens
