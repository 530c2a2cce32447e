/// The requests and answers of the account calls.
#pragma once

#include "core/http/secrets.h"
#include "engine/json/record.h"

namespace core {

/// What the server holds against one field. An empty list still names the field as the one at fault.
using FieldErrors = std::optional<std::vector<std::string>>;

/// A token goes into a header line of every request, so one that would break the line is refused.
inline bool IsUsableToken(std::string_view token) { return !token.empty() && !BreaksHeaderLine(token); }

enum class LinkType { None, email, gmail, facebook };
// The description carries the enumerators' names as text, so renaming one changes the name it is
// known by.
BOOST_DESCRIBE_ENUM(LinkType, None, email, gmail, facebook)

struct LinkResponse {
  std::string user;
  LinkType type = LinkType::None;
  std::string link;
  std::string error;

  // A type that cannot be read falls back to None, and the other members are left as they are.
  void OnJsonError(std::string_view member) {
    if (member == "type") type = LinkType::None;
  }
};
// Boost.Describe knows only the members listed here, so a new field must be added to this list as
// well as to the struct. The same holds for each record below.
BOOST_DESCRIBE_STRUCT(LinkResponse, (), (user, type, link, error))

struct GetNewTokenRequest {
  // Left unset, not empty, when the account holds no refresh token.
  std::optional<std::string> refresh;
};
BOOST_DESCRIBE_STRUCT(GetNewTokenRequest, (), (refresh))

struct GetNewTokenResponse {
  std::string access;

  // An empty access token, or one that would break a header line, makes the answer incomplete.
  bool Complete() const { return IsUsableToken(access); }
};
BOOST_DESCRIBE_STRUCT(GetNewTokenResponse, (), (access))

struct LoginAsGuestRequest {
  // UserClass fills this with the name of the client's ApkName value.
  std::string apk_name;
};
BOOST_DESCRIBE_STRUCT(LoginAsGuestRequest, (), (apk_name))

struct LoginAsGuestResponse {
  // The server chooses the guest's name and password, and UserClass takes both over along with the
  // tokens.
  std::string id;
  std::string username;
  std::string password;
  std::string access;
  std::string refresh;

  // Both tokens are needed: a good access token with an empty refresh token is still incomplete.
  bool Complete() const { return IsUsableToken(access) && IsUsableToken(refresh); }
};
BOOST_DESCRIBE_STRUCT(LoginAsGuestResponse, (), (id, username, password, access, refresh))

struct LoginRequest {
  // UserClass fills this by position, and both members are strings, so swapping them would still
  // compile but send the name as the password.
  std::string username;
  std::string password;
};
BOOST_DESCRIBE_STRUCT(LoginRequest, (), (username, password))

struct LoginResponse {
  std::string access;
  std::string refresh;

  bool Complete() const { return IsUsableToken(access) && IsUsableToken(refresh); }
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (), (access, refresh))

struct RegisterRequest {
  // Filled by position too: name, password, confirmation.
  std::string username;
  std::string password;
  std::string confirm_password;
};
BOOST_DESCRIBE_STRUCT(RegisterRequest, (), (username, password, confirm_password))

struct RegisterResponse {
  std::string username;
  std::string password;

  // Only the name is required; an empty password does not make the answer incomplete.
  bool Complete() const { return !username.empty(); }
};
BOOST_DESCRIBE_STRUCT(RegisterResponse, (), (username, password))

struct RegisterErrorResponse {
  // The members are named like those of RegisterRequest, so each complaint can be matched to the
  // field it is about.
  FieldErrors username;
  FieldErrors password;
  FieldErrors confirm_password;
};
BOOST_DESCRIBE_STRUCT(RegisterErrorResponse, (), (username, password, confirm_password))

struct ChangePasswordRequest {
  // Three strings filled by position, the old password first.
  std::string old_password;
  std::string password;
  std::string confirm_password;
};
BOOST_DESCRIBE_STRUCT(ChangePasswordRequest, (), (old_password, password, confirm_password))

struct ChangePasswordResponse {
  // UserClass replaces its own password with this one, not with the text that was sent.
  std::string password;
};
BOOST_DESCRIBE_STRUCT(ChangePasswordResponse, (), (password))

struct ChangePasswordErrorResponse {
  FieldErrors old_password;
  FieldErrors password;
  FieldErrors confirm_password;
  // A single text for the whole request, beside the lists for single fields.
  std::optional<std::string> error;
};
BOOST_DESCRIBE_STRUCT(ChangePasswordErrorResponse, (), (old_password, password, confirm_password, error))

struct ResetPasswordRequest {
  // Filled by position with four strings; a change of order here needs the same change in
  // UserClass::ResetPassword.
  std::string user_id;
  std::string code;
  std::string password;
  std::string confirm_password;
};
BOOST_DESCRIBE_STRUCT(ResetPasswordRequest, (), (user_id, code, password, confirm_password))

struct ResetPasswordResponse {
  std::string username;
  std::string password;

  bool Complete() const { return !username.empty(); }
};
BOOST_DESCRIBE_STRUCT(ResetPasswordResponse, (), (username, password))

struct ResetPasswordErrorResponse {
  // These fields differ from the request's: there is a list for username, but none for user_id or
  // code.
  FieldErrors username;
  FieldErrors password;
  FieldErrors confirm_password;
  std::optional<std::string> error;
};
BOOST_DESCRIBE_STRUCT(ResetPasswordErrorResponse, (), (username, password, confirm_password, error))

struct VerifyEmailRequest {
  // Answered by a LinkResponse, from which UserClass updates or adds the email link.
  std::string code;
};
BOOST_DESCRIBE_STRUCT(VerifyEmailRequest, (), (code))

struct ForgetPasswordRequest {
  std::string email;
};
BOOST_DESCRIBE_STRUCT(ForgetPasswordRequest, (), (email))

struct ForgetPasswordResponse {
  std::string user_id;
  // A text inside the normal answer; there is no separate error record for this call here.
  std::string error;
};
BOOST_DESCRIBE_STRUCT(ForgetPasswordResponse, (), (user_id, error))

struct SubmitEmailRequest {
  std::string email;
};
BOOST_DESCRIBE_STRUCT(SubmitEmailRequest, (), (email))

struct SubmitEmailResponse {
  std::string error;
};
BOOST_DESCRIBE_STRUCT(SubmitEmailResponse, (), (error))

}  // namespace core
