/*
 * Registers the current user with the username and password typed in, after local checks. A fault
 * or a refusal shows one notice and keeps the popup open; a success closes it and confirms.
 */
#include "shell/account/register_popup.h"

#include "core/http/new_folder.h"
#include "engine/ui/controls/input_field.h"
#include "shell/account/account_forms.h"

namespace screens {

void RegisterPopupUI::ShowPopup() { account::Open(*this); }

void RegisterPopupUI::Close() { account::Close(*this, {Username, Password, ConfirmPassword}); }

// All three checks run, but only the first fault is returned, and empty means the form may be
// sent. With a bad username and a wrong confirmation, the notice is about the username.
std::string RegisterPopupUI::FirstFault() const {
  return account::FirstOf({account::CheckUsername(Username->GetText()),
                           account::CheckPassword(Password->GetText()),
                           account::CheckConfirmation(Password->GetText(), ConfirmPassword->GetText())});
}

void RegisterPopupUI::Register() {
  if (std::string fault = FirstFault(); !fault.empty()) return account::Notify(fault);
  // A pointer into the client's record, not a copy.
  CurrentUser = &core::NewFolder::Instance->CurrentUser;
  using Answer = core::HttpResponse<core::RegisterResponse, core::RegisterErrorResponse>;
  CurrentUser->Register(Username->GetText(), Password->GetText(), ConfirmPassword->GetText(),
                        Guard([this](const Answer& answer) {
                          if (!answer.Succeeded())
                            return account::Notify(account::Explain(answer, account::RegisterRefusal));
                          Close();
                          account::Notify("RegisterOk");
                        }));
}

}  // namespace screens
