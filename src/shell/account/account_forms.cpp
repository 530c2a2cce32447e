/*
 * Turns typed credentials and the backend's refusals into notice keys, and opens and closes the
 * popups that show them. The checks work on the text alone, while the refusal readers go through a
 * response's fields in a fixed order and search a message for known codes. Both end in a key that
 * `Notify` can show, with "ConnectionFailed" for a refusal that fills none of the fields read.
 * `Open` and `Close` also hide and restore the parts of the splash behind a form.
 */
#include "shell/account/account_forms.h"

#include <algorithm>
#include <span>

#include "core/util/extention.h"
#include "engine/ui/controls/input_field.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/splash_menu.h"

namespace screens::account {
namespace {

// The limits are inclusive and count characters, not bytes: a username of 3 passes and one of 2
// does not.
constexpr std::size_t kShortestUsername = 3;
constexpr std::size_t kShortestPassword = 5;
constexpr std::size_t kLongestCredential = 16;

/// A server's code, and the notice it calls for.
struct Rule {
  // Both members only point at their text, so a rule must not outlive it.
  std::string_view code;
  const char* key;
};

/// The first rule whose code the message holds.
std::string FirstMatch(std::string_view message, std::span<const Rule> rules) {
  // A code may stand anywhere in the message. When several codes occur, the order of the rules
  // decides, not their place in the text.
  const auto found = std::ranges::find_if(
      rules, [message](const Rule& rule) { return message.find(rule.code) != message.npos; });
  return found == rules.end() ? "" : found->key;
}

// Lets callers write the rules in braces. The list lives only for the duration of the call, so the
// span over it must not be kept.
std::string FirstMatch(std::string_view message, std::initializer_list<Rule> rules) {
  return FirstMatch(message, std::span(rules.begin(), rules.size()));
}

/// An empty list counts as one whose first message matches nothing.
std::string_view FirstMessage(const core::FieldErrors& messages) {
  // Messages after the first are ignored. The view points into the caller's record, which must
  // stay alive while it is used.
  return messages && !messages->empty() ? std::string_view(messages->front()) : std::string_view();
}

std::size_t Characters(std::string_view text) {
  // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. "é" is the
  // bytes C3 A9: A9 & C0 gives 80 and is skipped, so the count is 1.
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string Length(std::string_view text, std::size_t shortest, const char* too_short, const char* too_long) {
  if (Characters(text) < shortest) return too_short;
  // Usernames and passwords share this upper limit: 16 characters pass and 17 do not.
  if (Characters(text) > kLongestCredential) return too_long;
  return "";
}

std::string PasswordList(std::string_view message, std::string_view fill_code) {
  // The blank notice is tried first, so it wins over any code in the same message. `fill_code` is
  // a parameter because the backend's calls spell it differently.
  return FirstMatch(message, {{kBlank, "PasswordMayNotBlank"},
                              {"Password_Too_Short", "PasswordTooShort"},
                              {"Password_Too_Long", "PasswordTooLong"},
                              {fill_code, "FillPasswordConfirm"},
                              {"Password_Not_Match", "PasswordNotMatch"}});
}

std::string ConfirmationList(std::string_view message) {
  return FirstMatch(message, {{kBlank, "ConfirmPasswordMayNotBlank"}});
}

// A refusal that cannot be read is no fault of the game's, so it is not reported.
std::string ReadError(const std::string& body) {
  const auto refusal = engine::json::TryRead<core::ErrorResponse>(body);
  return refusal ? refusal->error : "";
}

}  // namespace

std::string CheckUsername(std::string_view username) {
  // Length is judged before content, so a username of two forbidden characters is reported as too
  // short, not as invalid.
  std::string length = Length(username, kShortestUsername, "UsernameTooShort", "UsernameTooLong");
  if (!length.empty()) return length;
  return core::Extention::ValidateUsername(username) ? "" : "UsernameIsNotValid";
}

std::string CheckPassword(std::string_view password) {
  std::string length = Length(password, kShortestPassword, "PasswordTooShort", "PasswordTooLong");
  if (!length.empty()) return length;
  return core::Extention::ValidatePassword(password) ? "" : "PasswordIsNotValid";
}

std::string CheckConfirmation(std::string_view password, std::string_view confirmation) {
  // Tested before the comparison, since two empty fields would otherwise count as a match.
  if (confirmation.empty()) return "ConfirmPasswordMayNotBlank";
  return confirmation == password ? "" : "PasswordNotMatch";
}

std::string FirstOf(std::initializer_list<std::string> faults) {
  // The faults were all worked out before the call; this only picks one. {"", "PasswordTooShort",
  // "PasswordNotMatch"} gives "PasswordTooShort".
  const auto found = std::ranges::find_if(faults, [](const std::string& fault) { return !fault.empty(); });
  return found == faults.end() ? "" : *found;
}

std::string LoginRefusal(std::string_view code) {
  // The code must match as a whole and in case, unlike the codes searched for inside messages. An
  // unknown one gives an empty key, so `Notify` stays silent.
  if (code == "user_not_found") return "UserNotFound";
  if (code == "Incorrect_password") return "PasswordIsWrong";
  return "";
}

// A message that names a code shows that code's notice, even when it also says the field was blank.
std::string RegisterRefusal(const core::RegisterErrorResponse& refusal) {
  // The first field present decides alone: once there is a username list, the password lists are
  // not read, even if no rule matches.
  if (refusal.username) {
    const std::string_view message = FirstMessage(refusal.username);
    return FirstMatch(message, {{"Username_Too_Short", "UsernameTooShort"},
                                {"Username_Too_Long", "UsernameTooLong"},
                                {"Username_Already_Taken", "UsernameAlreadyTaken"},
                                {kBlank, "UsernameMayNotBlank"}});
  }
  if (refusal.password) return PasswordList(FirstMessage(refusal.password), "Fill_Password_Confirm");
  if (refusal.confirm_password) return ConfirmationList(FirstMessage(refusal.confirm_password));
  return "ConnectionFailed";
}

std::string ChangePasswordRefusal(const core::ChangePasswordErrorResponse& refusal) {
  if (refusal.old_password) {
    std::string key =
        FirstMatch(FirstMessage(refusal.old_password), {{kBlank, "PasswordMayNotBlank"},
                                                        {"Password_Too_Short", "PasswordTooShort"},
                                                        {"Password_Too_Long", "PasswordTooLong"}});
    if (!key.empty()) return key;
    // With an old-password list that matches no rule, the new password's list is searched for a
    // mismatch only. If that list is absent, the message is empty and so is the key.
    return FirstMatch(FirstMessage(refusal.password), {{"Password_Not_Match", "PasswordNotMatch"}});
  }
  if (refusal.password) return PasswordList(FirstMessage(refusal.password), "Fill_Password_Confirm");
  if (refusal.confirm_password) return ConfirmationList(FirstMessage(refusal.confirm_password));
  if (refusal.error) return FirstMatch(*refusal.error, {{"Password_Not_Correct", "PasswordNotCorrect"}});
  return "ConnectionFailed";
}

// The username list is never looked at, and the fill code is written with hyphens here.
std::string ResetPasswordRefusal(const core::ResetPasswordErrorResponse& refusal) {
  // A general error outranks the field lists, which are read only when it is absent.
  if (refusal.error) {
    return FirstMatch(*refusal.error,
                      {{"user_not_found", "UserNotFound"},
                       {"verification_code_not_valid_or_expired", "VerificationCodeIsNotValidOrExpired"}});
  }
  if (refusal.password) return PasswordList(FirstMessage(refusal.password), "Fill-Password-Confirm");
  if (refusal.confirm_password) return ConfirmationList(FirstMessage(refusal.confirm_password));
  return "ConnectionFailed";
}

std::string EmailRefusal(const std::string& body, std::string_view code, const std::string& key) {
  // An unreadable body reads as an empty error, which holds no code and so ends as
  // "ConnectionFailed".
  return ReadError(body).find(code) != std::string::npos ? key : "ConnectionFailed";
}

std::string VerifyEmailRefusal(const std::string& body) {
  const std::string error = ReadError(body);
  // A missing or unreadable error is told apart from an unknown one: the first gives
  // "ConnectionFailed", the second an empty key.
  if (error.empty()) return "ConnectionFailed";
  return FirstMatch(error,
                    {{"verification_code_not_valid_or_expired", "VerificationCodeIsNotValidOrExpired"}});
}

void Notify(const std::string& key) {
  if (!key.empty()) ShowMessage({key});
}

namespace {

/// The splash's login buttons sit low in the middle and its logo high in the middle, where a form opened
/// from them would leave them peeking out, cut, from below and above it: they are not drawn while a form
/// stands over them.
void ShowSplashButtons(bool shown) {
  const SplashMenu* splash = UiHandler::Instance->SplashMenu;
  if (!splash) return;
  // Either part may be missing and is then skipped. Only the opacity changes, so whether a part is
  // active stays as it was.
  for (engine::Node* part : {splash->LoginPanel, splash->node().FindDescendant("Logo")})
    if (part) part->frame().opacity = shown ? 1 : 0;
}

}  // namespace

void Open(engine::Component& popup) {
  ShowSplashButtons(false);
  UiHandler::Instance->ShowPopup(popup.node(), AnimationMode::ScaleMoveUp);
}

// When one form leads to another, close the first before opening the second: closing brings the
// splash parts back, and they would show around a form already open.
void Close(engine::Component& popup, std::initializer_list<ui::InputField*> fields) {
  ShowSplashButtons(true);
  for (ui::InputField* field : fields) field->SetText("");
  UiHandler::Instance->HidePopup(popup.node(), AnimationMode::Simple);
}

}  // namespace screens::account
