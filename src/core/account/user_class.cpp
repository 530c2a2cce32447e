/*
 * Holds one account and keeps it in step with the backend and the device. Each call sends its
 * request through NewFolder with a callback wrapped by OnSuccess, which applies a successful
 * answer to the fields before the caller's callback runs. The name and the login flag are saved in
 * the preferences under the account's key, and the two tokens in protected storage under that key
 * plus a suffix. Load reads them at construction; SignIn and GetNewToken write them through Save.
 * NewFolder::Instance must exist before a backend call is made.
 */
#include "core/account/user_class.h"

#include <algorithm>

#include "core/http/api.h"
#include "core/http/new_folder.h"
#include "engine/base/log.h"
#include "platform/device.h"

namespace core {
namespace {

namespace json = engine::json;

// Added to the account's key: "user" gives "user/AccessToken". With another suffix, tokens saved
// earlier would no longer be found.
constexpr const char* kAccessEntry = "/AccessToken";
constexpr const char* kRefreshEntry = "/RefreshToken";

// The tokens stand in the preference only in its older form, so they are read but never written.
struct SavedLogin {
  std::string Username;
  bool IsLogin = false;
  std::optional<std::string> AccessToken;
  std::optional<std::string> RefreshToken;

  // Replaces the member-by-member form for writing: an empty name becomes null, as in
  // {"Username":null,"IsLogin":false}, and the tokens are left out although they are described for
  // reading.
  void WriteJson(json::Writer& writer) const {
    writer.BeginObject();
    writer.Key("Username");
    Username.empty() ? writer.Null() : writer.String(Username);
    writer.Member("IsLogin", IsLogin);
    writer.EndObject();
  }
};
BOOST_DESCRIBE_STRUCT(SavedLogin, (), (Username, IsLogin, AccessToken, RefreshToken))

platform::ProtectedStorage& Secrets() { return *platform::CurrentDevice().secrets; }

// An empty token erases the entry and counts as kept, so an old token cannot linger behind an
// empty one. Otherwise the result tells whether the storage took it.
bool KeepToken(const std::string& entry, const std::string& token) {
  if (!token.empty()) return Secrets().Store(entry, token);
  Secrets().Erase(entry);
  return true;
}

}  // namespace

bool LinkClass::Clone(const LinkClass& link) {
  *this = link;
  return true;
}

UserClass::UserClass(std::string key) : key_(std::move(key)) { Load(); }

void UserClass::Load() {
  const auto saved = json::TryRead<SavedLogin>(platform::Prefs().GetString(key_));
  // With no readable record the fields keep their defaults: a guest who is not logged in.
  if (!saved) return;
  username = saved->Username;
  isLogin = saved->IsLogin;
  // A token in the older preference wins over the one in protected storage; with neither, it is
  // empty.
  accessToken = saved->AccessToken.value_or(Secrets().Find(key_ + kAccessEntry).value_or(""));
  refreshToken = saved->RefreshToken.value_or(Secrets().Find(key_ + kRefreshEntry).value_or(""));
  // Moves the tokens of an older record into protected storage and rewrites the preference without
  // them. If that fails, the older record stays and the next load tries again.
  if (saved->AccessToken || saved->RefreshToken) Save();
}

// The tokens go first: a record that says "logged in" must never be saved without them.
void UserClass::Save() const {
  // If the refresh token cannot be kept, the access token is not tried, and in either failure the
  // preference keeps its previous content.
  if (!KeepToken(key_ + kRefreshEntry, refreshToken) || !KeepToken(key_ + kAccessEntry, accessToken)) {
    return engine::LogError("The login could not be saved");
  }
  platform::Prefs().SetString(key_, json::Write(SavedLogin{username, isLogin}));
}

// All preferences go, but in protected storage only the two entries of this key. The fields in
// memory stay; EndSession clears those that matter to the login.
void UserClass::DeleteSavedData() const {
  platform::Prefs().DeleteAll();
  Secrets().Erase(key_ + kAccessEntry);
  Secrets().Erase(key_ + kRefreshEntry);
}

// Does not call Save, which would write a record back after the deletion. The id, the name and the
// links stay in memory.
void UserClass::EndSession() {
  DeleteSavedData();
  isLogin = false;
  password.clear();
  accessToken.clear();
  refreshToken.clear();
}

// The key is not copied, so the copy goes on saving under its own. Links are appended, so a caller
// who wants them replaced clears them first, as SignIn does.
bool UserClass::Clone(const UserClass* user) {
  if (!user) return false;
  userId = user->userId;
  username = user->username;
  password = user->password;
  accessToken = user->accessToken;
  refreshToken = user->refreshToken;
  isLogin = user->isLogin;
  isGuest = user->isGuest;
  isActive = user->isActive;
  // Loops over a copy because user may be this very account, and growing a vector while walking it
  // would invalidate the loop. Cloned onto itself, links a, b become a, b, a, b.
  for (const LinkClass& link : std::vector(user->links)) links.push_back(link);
  return true;
}

void UserClass::Set(std::string user_id, std::string name, bool guest,
                    const std::vector<LinkResponse>& new_links) {
  userId = std::move(user_id);
  username = std::move(name);
  isGuest = guest;
  for (const LinkResponse& link : new_links) links.emplace_back(link);
}

// The pointer leads into links, so it must not be kept across anything that adds to or clears
// them.
LinkClass* UserClass::GetLink(LinkType type) {
  const auto found = std::ranges::find(links, type, &LinkClass::Type);
  return found == links.end() ? nullptr : &*found;
}

// Wraps the caller's callback for Send. The answer may come after the account is gone, and apply
// holds a bare this, so it runs only while the reference still holds. The caller's callback runs
// in any case, and after apply, so that it sees the updated account.
template <class Callback, class Apply>
Callback UserClass::OnSuccess(Callback callback, Apply apply) {
  return [self = engine::Ref(this), callback = std::move(callback), apply](const auto& answer) {
    if (self && answer.Succeeded()) apply(answer.SerializedBody);
    engine::Call(callback, answer);
  };
}

// The common end of both logins. The caller must set the name first, because it is copied and
// saved here with the tokens.
void UserClass::SignIn(const std::string& access, const std::string& refresh, bool guest) {
  accessToken = access;
  refreshToken = refresh;
  isLogin = true;
  isGuest = guest;
  // A login made on another account object is carried over to the client's current user. Its links
  // are cleared first because Clone appends; when both are the same object, nothing needs copying.
  if (UserClass& current = NewFolder::Instance->CurrentUser; &current != this) {
    current.links.clear();
    current.Clone(this);
  }
  Save();
}

void UserClass::GetNewToken(ResponseCallback<GetNewTokenResponse> callback) {
  engine::LogInfo("GetNewToken");
  GetNewTokenRequest request;
  if (!refreshToken.empty()) request.refresh = refreshToken;
  const auto apply = [this](const GetNewTokenResponse& answer) {
    // Only the access token is replaced. The refresh token stays, and Save stores both again.
    accessToken = answer.access;
    Save();
  };
  NewFolder::Instance->Send(api::kRefreshToken, request, OnSuccess(std::move(callback), apply));
}

void UserClass::LoginAsGuest(ResponseCallback<LoginAsGuestResponse> callback) {
  // The guest's id, name and password must be in place before SignIn copies the account to the
  // current user.
  const auto apply = [this](const LoginAsGuestResponse& answer) {
    userId = answer.id;
    username = answer.username;
    password = answer.password;
    SignIn(answer.access, answer.refresh, true);
  };
  NewFolder& client = *NewFolder::Instance;
  client.Send(api::kCreateGuest, {engine::EnumName(client.ApkName)}, OnSuccess(std::move(callback), apply));
}

void UserClass::Login(const std::string& name, const std::string& secret,
                      ResponseCallback<LoginResponse> callback) {
  // The name is captured by value, since the caller's string may be gone when the answer arrives.
  // The password that was typed is not kept in the account.
  const auto apply = [this, name](const LoginResponse& answer) {
    username = name;
    SignIn(answer.access, answer.refresh, false);
  };
  NewFolder::Instance->Send(api::kLogin, {name, secret}, OnSuccess(std::move(callback), apply));
}

void UserClass::Register(const std::string& name, const std::string& secret, const std::string& confirmation,
                         ResponseCallback<RegisterResponse, RegisterErrorResponse> callback) {
  const auto apply = [this](const RegisterResponse& answer) {
    username = answer.username;
    password = answer.password;
    isLogin = true;
    isGuest = false;
  };
  NewFolder::Instance->Send(api::kRegister, {name, secret, confirmation},
                            OnSuccess(std::move(callback), apply));
}

void UserClass::ChangePassword(
    const std::string& old_secret, const std::string& secret, const std::string& confirmation,
    ResponseCallback<ChangePasswordResponse, ChangePasswordErrorResponse> callback) {
  // Needs no Save, because the password is not part of the saved login.
  const auto apply = [this](const ChangePasswordResponse& answer) { password = answer.password; };
  NewFolder::Instance->Send(api::kChangePassword, {old_secret, secret, confirmation},
                            OnSuccess(std::move(callback), apply));
}

void UserClass::ResetPassword(const std::string& user_id, const std::string& code, const std::string& secret,
                              const std::string& confirmation,
                              ResponseCallback<ResetPasswordResponse, ResetPasswordErrorResponse> callback) {
  // Does not sign in: the tokens and isLogin stay as they were.
  const auto apply = [this](const ResetPasswordResponse& answer) {
    username = answer.username;
    password = answer.password;
    isGuest = false;
  };
  NewFolder::Instance->Send(api::kResetPassword, {user_id, code, secret, confirmation},
                            OnSuccess(std::move(callback), apply));
}

void UserClass::VerifyEmail(const std::string& code, ResponseCallback<LinkResponse> callback) {
  const auto apply = [this](const LinkResponse& answer) {
    // An existing email link is changed in place. GetLink gives the first of its type, so a second
    // one appended behind it would never be found.
    if (LinkClass* email = GetLink(LinkType::email)) {
      email->Link = answer.link;
    } else {
      links.emplace_back(answer);
    }
  };
  NewFolder::Instance->Send(api::kVerifyEmail, {code}, OnSuccess(std::move(callback), apply));
}

}  // namespace core
