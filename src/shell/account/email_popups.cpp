/*
 * Attaches an e-mail address in two steps, each with its own popup and request. Once the address
 * is accepted, the first popup closes and a message leads to the second, which sends the code. A
 * refusal in either step shows a notice and leaves the popup open with its text for another try.
 */
#include "shell/account/email_popups.h"

#include "core/http/api.h"
#include "core/http/new_folder.h"
#include "core/util/extention.h"
#include "engine/ui/controls/input_field.h"
#include "shell/account/account_forms.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"

namespace screens {

void SubmitEmailPopupUI::ShowPopup() { account::Open(*this); }

// The address stays for the next try.
void SubmitEmailPopupUI::Close() { account::Close(*this, {}); }

void SubmitEmailPopupUI::SubmitEmail() {
  const std::string email = Email->GetText();
  // A malformed address stops here, before any request is sent.
  if (!core::Extention::ValidateEmail(email)) return account::Notify("EmailIsNotValid");
  core::NewFolder::Instance->Send(
      core::api::kSubmitEmail, {email},
      Guard([this](const core::HttpResponse<core::SubmitEmailResponse>& answer) {
        if (!answer.Succeeded()) {
          return account::Notify(
              account::EmailRefusal(answer.Body, "email_is_submited_before", "EmailAlreadyRegistered"));
        }
        Close();
        // The callback ignores its answer: whichever way the message is answered, the code popup
        // opens.
        ShowMessage({.description = "VerificationCodeSended",
                     .callback = [](bool) { PopupHandler::Instance->VerifyEmailPopup->ShowPopup(); }});
      }));
}

void VerifyEmailPopupUI::ShowPopup() { account::Open(*this); }

void VerifyEmailPopupUI::Close() { account::Close(*this, {VerificationCode}); }

void VerifyEmailPopupUI::Submit() {
  // Set on each submit, so the popup needs no preparation when it is shown.
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  CurrentUser->VerifyEmail(VerificationCode->GetText(),
                           Guard([this](const core::HttpResponse<core::LinkResponse>& answer) {
                             if (!answer.Succeeded())
                               return account::Notify(account::VerifyEmailRefusal(answer.Body));
                             // Closing also empties the code field, so it happens only on success.
                             Close();
                             account::Notify("YourEmailRegisteredSuccessfully");
                           }));
}

}  // namespace screens
