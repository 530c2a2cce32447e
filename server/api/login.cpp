/*
 * Creates accounts, lets users into them, and changes their names, passwords and e-mail addresses.
 * An endpoint that starts without a token finds the account in the store and moves it into
 * call.account, which is what gets saved afterwards; later steps read and change it there. Readers
 * of input throw before the values they check are used. Mailed codes are made by MailCode, kept as
 * a digest in the account, and spent by RedeemCode. Because a refusal undoes the request's
 * changes, steps may alter the account before the last check is done.
 */
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/rules/ledger.h"
#include "server/store/secrets.h"

namespace server::api {
namespace {

constexpr UnixTime kAccessLife = kHour;
/// Renewed by every use: a guest has no other way back into the account.
constexpr UnixTime kRefreshLife = 730 * kDay;
constexpr UnixTime kCodeLife = 15 * kMinute;
constexpr int kCodeTries = 5;

constexpr std::size_t kTokenLength = 64;
constexpr std::size_t kCodeLength = 6;
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kShortestPassword = 5;
constexpr std::size_t kLongestCredential = 16;

constexpr const char* kBlank = "This field may not be blank.";

// The token is tied to call.account.id, so the account must be in place, with its id set, before
// this is called. Expired tokens are cleared out on each issue.
std::string IssueToken(Call& call, TokenKind kind) {
  std::string token = RandomHex(kTokenLength);
  call.world.store.DropExpiredTokens(call.now);
  call.world.store.SaveToken(token, kind, call.account.id,
                             call.now + (kind == TokenKind::Access ? kAccessLife : kRefreshLife));
  return token;
}

Json IssueTokens(Call& call) {
  return {{"access", IssueToken(call, TokenKind::Access)}, {"refresh", IssueToken(call, TokenKind::Refresh)}};
}

// Replaces the whole of call.account, so anything set on it earlier in the request is lost. The
// code tells the client what was unknown: the user at a login, the token at a refresh.
void Enter(Call& call, std::optional<Account> account, const char* code_when_unknown) {
  if (!account) throw Refusal::Unauthorized(code_when_unknown);
  call.account = std::move(*account);
}

void RequireActive(const Call& call) {
  if (!call.account.login.active) throw Refusal::Unauthorized("user_inactive");
}

void SetPassword(Call& call, const std::string& password) {
  call.account.login.password_hash = HashPassword(password, call.world.harness);
}

/// `word` opens the two length codes: "Username" or "Password".
std::string ReadCredential(const Call& call, const char* field, const std::string& word,
                           std::size_t shortest) {
  // A missing, null or empty field gets the blank message under its own name. Text would answer
  // with a general invalid_field instead, as still happens for a value that is not text.
  std::string text = call.in.TextOrEmpty(field);
  if (text.empty()) throw Refusal::OfField(field, kBlank);
  // With a shortest length of 5, "abcd" gives "Password_Too_Short" and 17 letters give
  // "Password_Too_Long"; 5 and 16 both pass.
  if (LetterCount(text) < shortest) throw Refusal::OfField(field, word + "_Too_Short");
  if (LetterCount(text) > kLongestCredential) throw Refusal::OfField(field, word + "_Too_Long");
  return text;
}

std::string ReadNewPassword(const Call& call) {
  std::string password = ReadCredential(call, "password", "Password", kShortestPassword);
  const std::string confirmation = call.in.TextOrEmpty("confirm_password");
  if (confirmation.empty()) throw Refusal::OfField("confirm_password", kBlank);
  // A mismatch is reported under "password", not under the confirmation field.
  if (confirmation != password) throw Refusal::OfField("password", "Password_Not_Match");
  return password;
}

std::string ReadNewUsername(const Call& call) {
  std::string name = ReadCredential(call, "username", "Username", kShortestName);
  // The underscore is kept for the names of guests and computer teams.
  const auto is_allowed = [](unsigned char letter) { return letter > ' ' && letter <= '~' && letter != '_'; };
  // What passes is printable ASCII without spaces, so no name can take the form "guest_12" that
  // CreateGuest hands out.
  if (!std::ranges::all_of(name, is_allowed)) throw Refusal::OfField("username", "Username_Not_Valid");
  if (call.world.store.AccountByName(name)) throw Refusal::OfField("username", "Username_Already_Taken");
  return name;
}

std::string ReadEmail(const Call& call) {
  std::string email = call.in.Text("email");
  const std::size_t at = email.find('@');
  const bool has_blank = std::ranges::any_of(email, [](unsigned char letter) { return letter <= ' '; });
  if (at == 0 || at == std::string::npos || email.find('.', at) == std::string::npos || has_blank) {
    throw Refusal("email_not_valid");
  }
  return email;
}

void RequireUnusedEmail(const Call& call, const std::string& email) {
  if (call.world.store.AccountByEmail(email)) throw Refusal("email_is_submited_before");
}

PendingCode MailCode(const Call& call, const std::string& email, const char* subject) {
  const std::string code = RandomDigits(kCodeLength);
  call.world.store.Send({email, subject, code});
  // The code itself goes only into the mail. The caller has to store this record in the account,
  // where it replaces the earlier one, so an older code stops working.
  return {Digest(code), email, call.now + kCodeLife, kCodeTries};
}

/// Uses the code up, and gives the address that it went to.
std::string RedeemCode(const Call& call, PendingCode& pending) {
  // `pending` has to be the record inside call.account, or the lost try would not be saved. The
  // field is read before a try is taken, so a code that is not text costs none.
  const std::string digest = Digest(call.in.TextOrEmpty("code"));
  if (pending.tries_left <= 0 || pending.expires <= call.now) throw WrongCode();
  // The try is taken before the comparison, and WrongCode keeps that change. After five wrong
  // guesses tries_left is 0, and a sixth is refused even when it is right.
  --pending.tries_left;
  if (digest != pending.digest) throw WrongCode();
  return std::exchange(pending, {}).email;
}

void GiveStartingSquad(Call& call) {
  const Json& start = call.Rule("newAccount");
  Account& account = call.account;
  account.wallet.coin = start.at("coin");
  account.wallet.gem = start.at("gem");
  account.team.name = start.at("teamName");
  for (const Slot& slot : kLineup) {
    // Each slot of kLineup needs an entry in the rule's "lineup", since at() throws for a missing
    // one. The slot stores the id of the card, not that of the player.
    account.team.arrange[slot.name] = CardOf(call, start.at("lineup").at(slot.name)).id;
  }
  // Bench players get their cards too, but no place in the arrangement.
  for (const Json& player_id : start.at("bench")) CardOf(call, player_id);
}

}  // namespace

Json CreateGuest(Call& call) {
  Account& account = call.account;
  // The id comes first: the username is built from it, and the tokens issued at the end are saved
  // under it.
  account.id = std::to_string(call.world.store.NextId());
  account.username = "guest_" + account.id;
  account.statistics.apk_name = call.in.TextOrEmpty("apk_name");
  account.statistics.create_version = call.request.version;
  account.statistics.created_at = DateText(call.now);
  const std::string password = RandomHex(kLongestCredential);
  SetPassword(call, password);
  GiveStartingSquad(call);

  Json answer = IssueTokens(call);
  // The plain password is sent back here, while the account holds just its hash.
  answer.update({{"id", account.id}, {"username", account.username}, {"password", password}});
  return answer;
}

Json LogIn(Call& call) {
  const std::string password = call.in.Text("password");
  Enter(call, call.world.store.AccountByName(call.in.Text("username")), "user_not_found");
  if (!PasswordMatches(call.account.login.password_hash, password)) {
    throw Refusal::Unauthorized("Incorrect_password");
  }
  // Checked after the password, so a wrong password on an inactive account answers
  // "Incorrect_password" and not "user_inactive".
  RequireActive(call);
  return IssueTokens(call);
}

Json RefreshToken(Call& call) {
  const std::string token = call.in.Text("refresh");
  Enter(call, call.world.store.AccountByToken(token, TokenKind::Refresh, call.now), "token_not_valid");
  RequireActive(call);
  // Saves the same refresh token again with a new end, 730 days from now. The client keeps it and
  // gets only a new access token.
  call.world.store.SaveToken(token, TokenKind::Refresh, call.account.id, call.now + kRefreshLife);
  return {{"access", IssueToken(call, TokenKind::Access)}};
}

Json Register(Call& call) {
  if (!call.account.login.guest) throw Refusal("already_registered");
  // If the password is refused below, the name set here is undone with the rest. The account keeps
  // its id, cards and progress; only the login changes.
  call.account.username = ReadNewUsername(call);
  const std::string password = ReadNewPassword(call);
  SetPassword(call, password);
  call.account.login.guest = false;
  return {{"username", call.account.username}, {"password", password}};
}

Json ChangePassword(Call& call) {
  const std::string old_password = ReadCredential(call, "old_password", "Password", kShortestPassword);
  const std::string password = ReadNewPassword(call);
  if (!PasswordMatches(call.account.login.password_hash, old_password)) throw Refusal("Password_Not_Correct");
  SetPassword(call, password);
  return {{"password", password}};
}

Json SubmitEmail(Call& call) {
  const std::string email = ReadEmail(call);
  RequireUnusedEmail(call, email);
  // The address waits inside the pending code, and login.email stays as it was until VerifyEmail.
  call.account.login.email_code = MailCode(call, email, "Confirm your e-mail address");
  return Json::object();
}

Json VerifyEmail(Call& call) {
  const std::string email = RedeemCode(call, call.account.login.email_code);
  // Checked a second time, because another account may have confirmed the same address since the
  // code was mailed. This refusal also undoes the spending of the code.
  RequireUnusedEmail(call, email);
  call.account.login.email = email;
  return {{"user", call.account.id}, {"type", "email"}, {"link", email}};
}

Json ForgetPassword(Call& call) {
  auto account = call.world.store.AccountByEmail(ReadEmail(call));
  if (!account) throw Refusal("email_not_found", kNotFound);
  // The account found must become call.account, or the reset code stored next would not be saved
  // with it.
  call.account = std::move(*account);
  call.account.login.reset_code = MailCode(call, call.account.login.email, "Reset your password");
  return {{"user_id", call.account.id}};
}

Json ResetPassword(Call& call) {
  // The new password is checked before the code, so a typing mistake in it does not cost a try.
  const std::string password = ReadNewPassword(call);
  auto account = call.world.store.AccountById(call.in.TextOrEmpty("user_id"));
  if (!account) throw Refusal("user_not_found");
  call.account = std::move(*account);
  // Must follow the move above: a wrong code then takes its try from the account that is saved.
  RedeemCode(call, call.account.login.reset_code);
  SetPassword(call, password);
  call.account.login.guest = false;
  // Tokens issued before the reset stop working, and the answer brings no new ones, so the client
  // has to log in with the new password.
  call.world.store.DropTokensOf(call.account.id);
  return {{"username", call.account.username}, {"password", password}};
}

}  // namespace server::api
