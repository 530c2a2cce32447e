/*
 * Checks the functions that turn what a user typed, or what the server refused, into the key of a
 * notice. For typed input an empty key means there is nothing to complain about; for a refusal it
 * means there is an answer but no notice for it. "ConnectionFailed" is kept for answers in which
 * the function finds nothing it can use. Most tests run a table of inputs and expected keys
 * through one loop.
 */
#include <gtest/gtest.h>

#include "shell/account/account_forms.h"

namespace screens::account {
namespace {

using core::ChangePasswordErrorResponse;
using core::RegisterErrorResponse;
using core::ResetPasswordErrorResponse;
using List = std::vector<std::string>;

TEST(AccountForms, CredentialsAreCheckedForLengthBeforeTheirLetters) {
  // Two letters are too few and 17 too many. The Persian name is four letters but eight bytes in
  // UTF-8, and is refused for its letters, not its length.
  const std::vector<std::pair<std::string, std::string>> usernames = {
      {"ab", "UsernameTooShort"},       {"abcdefghijklmnopq", "UsernameTooLong"},
      {"9lives", "UsernameIsNotValid"}, {"sara_", "UsernameIsNotValid"},
      {"سارا", "UsernameIsNotValid"},   {"Sara.Ahmadi", ""},
  };
  for (const auto& [username, key] : usernames) EXPECT_EQ(CheckUsername(username), key) << username;

  // "ab cd ef" has eight characters, but its longest run of allowed letters is two, so it fails
  // where "a bcdef" passes.
  const std::vector<std::pair<std::string, std::string>> passwords = {
      {"abcd", "PasswordTooShort"},       {"abcdefghijklmnopq", "PasswordTooLong"},
      {"ab cd ef", "PasswordIsNotValid"}, {"a bcdef", ""},  // Five allowed letters in a row are enough.
      {"رمزعبور", "PasswordIsNotValid"},
  };
  for (const auto& [password, key] : passwords) EXPECT_EQ(CheckPassword(password), key) << password;

  EXPECT_EQ(CheckConfirmation("spike2025", ""), "ConfirmPasswordMayNotBlank");
  EXPECT_EQ(CheckConfirmation("spike2025", "spike2026"), "PasswordNotMatch");
  // Empty keys are skipped, so the order of the arguments decides which of several complaints is
  // shown.
  EXPECT_EQ(FirstOf({"", "PasswordTooShort", "PasswordNotMatch"}), "PasswordTooShort");
}

TEST(AccountForms, OnlyTheTwoKnownLoginRefusalsHaveANotice) {
  EXPECT_EQ(LoginRefusal("user_not_found"), "UserNotFound");
  EXPECT_EQ(LoginRefusal("Incorrect_password"), "PasswordIsWrong");
  EXPECT_EQ(LoginRefusal("bad_authorization_header"), "");
  EXPECT_EQ(LoginRefusal("user_inactive"), "");
}

TEST(AccountForms, TheFirstListOfARegistrationRefusalDecides) {
  const std::string blank(kBlank);
  // A username list that is present settles the result even when it gives no key:
  // Username_Not_Valid, or an empty list, hides the password list. The blank text also ranks
  // differently: beside Username_Too_Short it yields to the more exact code, but in a password
  // list it wins over Password_Too_Long.
  const std::vector<std::pair<RegisterErrorResponse, std::string>> cases = {
      {{.username = List{"Username_Already_Taken"}}, "UsernameAlreadyTaken"},
      {{.username = List{blank + " Username_Too_Short"}}, "UsernameTooShort"},
      {{.username = List{blank}}, "UsernameMayNotBlank"},
      {{.username = List{"Username_Not_Valid"}, .password = List{"Password_Too_Short"}}, ""},
      {{.username = List{}}, ""},
      {{.password = List{blank + " Password_Too_Long"}}, "PasswordMayNotBlank"},
      {{.password = List{"Fill_Password_Confirm"}}, "FillPasswordConfirm"},
      {{.password = List{"Password_Not_Match"}}, "PasswordNotMatch"},
      {{.confirm_password = List{blank}}, "ConfirmPasswordMayNotBlank"},
      {{.confirm_password = List{"other"}}, ""},
      {{}, "ConnectionFailed"},
  };
  for (const auto& [refusal, key] : cases) EXPECT_EQ(RegisterRefusal(refusal), key) << key;
}

TEST(AccountForms, APasswordChangeRefusalLooksAtTheCurrentPasswordFirst) {
  // Unlike in a registration, a list without a known code does not end the search: "other" for the
  // old password still lets Password_Not_Match through. An unknown error such as "throttled" gives
  // no notice, while a refusal with no field set counts as a failed connection.
  const std::vector<std::pair<ChangePasswordErrorResponse, std::string>> cases = {
      {{.old_password = List{"Password_Too_Short"}, .password = List{"Password_Not_Match"}},
       "PasswordTooShort"},
      {{.old_password = List{"other"}, .password = List{"Password_Not_Match"}}, "PasswordNotMatch"},
      {{.old_password = List{"other"}}, ""},
      {{.password = List{"Fill_Password_Confirm"}}, "FillPasswordConfirm"},
      {{.confirm_password = List{std::string(kBlank)}}, "ConfirmPasswordMayNotBlank"},
      {{.error = "Password_Not_Correct"}, "PasswordNotCorrect"},
      {{.error = "throttled"}, ""},
      {{}, "ConnectionFailed"},
  };
  for (const auto& [refusal, key] : cases) EXPECT_EQ(ChangePasswordRefusal(refusal), key) << key;
}

TEST(AccountForms, AResetRefusalWritesTheFillCodeWithHyphens) {
  // When the error text holds both codes, user_not_found wins although it comes second. The fill
  // code is known here only with hyphens, and a username list alone is treated like an empty
  // refusal.
  const std::vector<std::pair<ResetPasswordErrorResponse, std::string>> cases = {
      {{.error = "verification_code_not_valid_or_expired"}, "VerificationCodeIsNotValidOrExpired"},
      {{.error = "verification_code_not_valid_or_expired user_not_found"}, "UserNotFound"},
      {{.password = List{"Password_Too_Short"}, .error = "other"}, ""},
      {{.password = List{"Fill-Password-Confirm"}}, "FillPasswordConfirm"},
      {{.password = List{"Fill_Password_Confirm"}}, ""},
      {{.username = List{"Username_Too_Short"}}, "ConnectionFailed"},
  };
  for (const auto& [refusal, key] : cases) EXPECT_EQ(ResetPasswordRefusal(refusal), key) << key;
}

TEST(AccountForms, AnEmailRefusalWithoutAReadableErrorIsAFailedConnection) {
  // Takes the raw body, the one code to look for and the key to give for it.
  EXPECT_EQ(EmailRefusal(R"({"error":"email_not_found"})", "email_not_found", "EmailNotFound"),
            "EmailNotFound");
  EXPECT_EQ(EmailRefusal("", "email_not_found", "EmailNotFound"), "ConnectionFailed");
  EXPECT_EQ(EmailRefusal("<html>", "email_is_submited_before", "EmailAlreadyRegistered"), "ConnectionFailed");
  EXPECT_EQ(VerifyEmailRefusal(R"({"error":"verification_code_not_valid_or_expired"})"),
            "VerificationCodeIsNotValidOrExpired");
  // The error can be read but is not one this form knows, so there is no notice. An object with no
  // error at all, as below, is a failed connection.
  EXPECT_EQ(VerifyEmailRefusal(R"({"error":"email_is_submited_before"})"), "");
  EXPECT_EQ(VerifyEmailRefusal("{}"), "ConnectionFailed");
}

}  // namespace
}  // namespace screens::account
