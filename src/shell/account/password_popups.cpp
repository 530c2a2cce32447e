/*
 * Changes a known password, or replaces a forgotten one in steps. Each request first checks the
 * passwords or the address, then sends, and takes the answer in a guarded callback: a refusal
 * shows a notice and leaves the popup open, a success closes it. For a forgotten password,
 * SendEmail stores the answer's user id in the client's CurrentUser, a message box leads on to the
 * reset popup, and Submit sends that id with the code. The login popup then logs in with what the
 * answer holds.
 */
#include "shell/account/password_popups.h"

#include "core/http/api.h"
#include "core/http/new_folder.h"
#include "core/util/extention.h"
#include "engine/ui/controls/input_field.h"
#include "shell/account/account_forms.h"
#include "shell/account/login_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"

namespace screens {
using account::FirstOf;

void ChangePasswordPopupUI::ShowPopup() { account::Open(*this); }

void ChangePasswordPopupUI::Close() { account::Close(*this, {Password, NewPassword, ConfirmNewPassword}); }

// Gives the notice key of the first failed check, or an empty string when the form may be sent.
std::string ChangePasswordPopupUI::FirstFault() const {
  const std::string current = Password->GetText();
  const std::string fresh = NewPassword->GetText();
  std::string fault = FirstOf({account::CheckPassword(current), account::CheckPassword(fresh),
                               account::CheckConfirmation(fresh, ConfirmNewPassword->GetText())});
  // Compared last, so a fault in a single field is reported first: three identical entries that
  // pass the checks above end here.
  if (fault.empty() && fresh == current) return "NewPasswordEqualOldPassword";
  return fault;
}

void ChangePasswordPopupUI::ChangePassword() {
  if (std::string fault = FirstFault(); !fault.empty()) return account::Notify(fault);
  // Points into the client's own user record, which this popup does not own.
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  using Answer = core::HttpResponse<core::ChangePasswordResponse, core::ChangePasswordErrorResponse>;
  CurrentUser->ChangePassword(
      Password->GetText(), NewPassword->GetText(), ConfirmNewPassword->GetText(),
      Guard([this](const Answer& answer) {
        if (!answer.Succeeded()) {
          return account::Notify(account::Explain(answer, account::ChangePasswordRefusal));
        }
        Close();
        account::Notify("PasswordChanged");
      }));
}

void ForgetPasswordPopupUI::ShowPopup() { account::Open(*this); }

// The address stays for the next try.
void ForgetPasswordPopupUI::Close() { account::Close(*this, {}); }

void ForgetPasswordPopupUI::SendEmail() {
  const std::string email = Email->GetText();
  if (!core::Extention::ValidateEmail(email)) return account::Notify("EmailIsNotValid");
  core::NewFolder& client = *core::NewFolder::Instance;
  client.Send(
      core::api::kForgetPassword, {email},
      Guard([this, &client](const core::HttpResponse<core::ForgetPasswordResponse>& answer) {
        if (!answer.Succeeded()) {
          return account::Notify(account::EmailRefusal(answer.Body, "email_not_found", "EmailNotFound"));
        }
        Close();
        // Must be set before the reset popup opens: Submit reads the id from this same record.
        client.CurrentUser.userId = answer.SerializedBody.user_id;
        // The reset popup opens whichever way the message box is answered, since the callback
        // ignores its argument.
        ShowMessage({.description = "VerificationCodeSended",
                     .callback = [](bool) { PopupHandler::Instance->ResetPasswordPopup->ShowPopup(); }});
      }));
}

void ResetPasswordPopupUI::ShowPopup() { account::Open(*this); }

void ResetPasswordPopupUI::Close() { account::Close(*this, {VerificationCode, Password, ConfirmPassword}); }

// The code goes as it was typed: only the backend can judge it.
void ResetPasswordPopupUI::Submit() {
  // Read once, so the values checked are the values sent.
  const std::string password = Password->GetText();
  const std::string confirmation = ConfirmPassword->GetText();
  if (std::string fault =
          FirstOf({account::CheckPassword(password), account::CheckConfirmation(password, confirmation)});
      !fault.empty()) {
    return account::Notify(fault);
  }
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  using Answer = core::HttpResponse<core::ResetPasswordResponse, core::ResetPasswordErrorResponse>;
  CurrentUser->ResetPassword(
      CurrentUser->userId, VerificationCode->GetText(), password, confirmation,
      Guard([this](const Answer& answer) {
        if (!answer.Succeeded()) {
          return account::Notify(account::Explain(answer, account::ResetPasswordRefusal));
        }
        Close();
        // No username is typed in this popup, so both values come from the answer.
        PopupHandler::Instance->LoginPopup->Login(answer.SerializedBody.username,
                                                  answer.SerializedBody.password);
      }));
}

}  // namespace screens
