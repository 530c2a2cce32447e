/*
 * Lays out the two e-mail forms, each with one field and one submit button inside the shared
 * `account::Form`. `Bind` ties the field to the popup's pointer, which the submit method reads
 * without a check. The close and submit actions hold the popup by reference, so it must outlive
 * its elements.
 */
#include "shell/account/account_layout.h"
#include "shell/account/email_popups.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(SubmitEmailPopupUI& popup) {
  return account::Form(
             "SubmitEmailPopupUI", "SubmitEmailTitle", [&popup] { popup.Close(); }, "emoji/e-mail",
             "SubmitEmailHint")
      .Children(TextField("Email", "EmailField", "icon/envelope-simple-fill").Bind(popup.Email),
                account::Submit(kPrimary, "SendCode", "icon/paper-plane-tilt-fill",
                                [&popup] { popup.SubmitEmail(); }));
}

Element Layout(VerifyEmailPopupUI& popup) {
  return account::Form(
             "VerifyEmailPopupUI", "VerifyEmailTitle", [&popup] { popup.Close(); }, "emoji/incoming-envelope",
             "VerifyEmailHint")
      .Children(
          TextField("VerificationCode", "CodeField", "icon/ticket-fill").Bind(popup.VerificationCode),
          account::Submit(kConfirm, "VerifyEmailSubmit", "icon/check-bold", [&popup] { popup.Submit(); }));
}

}  // namespace screens
