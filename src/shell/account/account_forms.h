/// What the account popups check before they ask the backend, and how they read its refusals. Each check
/// gives the "MessageBoxTable" key of the notice to show, or an empty text when there is nothing to say.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/account/account_records.h"
#include "core/http/http_response.h"

namespace ui {
class InputField;
}

namespace engine {
class Component;
}

namespace screens::account {

/// Said of a field that was sent empty.
inline constexpr std::string_view kBlank = "This field may not be blank.";

std::string CheckUsername(std::string_view username);
std::string CheckPassword(std::string_view password);
std::string CheckConfirmation(std::string_view password, std::string_view confirmation);
/// The first fault of those given in the order of the checks.
std::string FirstOf(std::initializer_list<std::string> faults);

/// A refused login's code. "user_inactive" is the ban, which is no notice of its own.
std::string LoginRefusal(std::string_view code);
std::string RegisterRefusal(const core::RegisterErrorResponse& refusal);
std::string ChangePasswordRefusal(const core::ChangePasswordErrorResponse& refusal);
std::string ResetPasswordRefusal(const core::ResetPasswordErrorResponse& refusal);
/// The `error` of the body of a failed e-mail call decides: its key when it holds `code`.
std::string EmailRefusal(const std::string& body, std::string_view code, const std::string& key);
/// What a refused e-mail verification says.
std::string VerifyEmailRefusal(const std::string& body);

/// The refusal's notice for a 400, "ConnectionFailed" for any other failure.
template <class Response, class Refusal>
std::string Explain(const core::HttpResponse<Response, Refusal>& answer,
                    std::string (*sort)(const Refusal&)) {
  return answer.StatusCode == core::kBadRequest ? sort(answer.SerializedError) : "ConnectionFailed";
}

/// Shows a notice of "MessageBoxTable"; nothing for an empty key.
void Notify(const std::string& key);
/// Shows the popup over the dim.
void Open(engine::Component& popup);
/// Empties the fields and hides the popup.
void Close(engine::Component& popup, std::initializer_list<ui::InputField*> fields);

}  // namespace screens::account
