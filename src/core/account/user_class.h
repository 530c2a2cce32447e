/// The player's account: its saved login, its tokens and the backend's account calls.
#pragma once

#include "core/account/account_records.h"
#include "core/http/http_response.h"
#include "engine/base/ref.h"

namespace core {

struct LinkClass {
  LinkType Type = LinkType::None;
  std::string Link;

  LinkClass() = default;
  explicit LinkClass(const LinkResponse& response) : Type(response.type), Link(response.link) {}
  bool Clone(const LinkClass& link);
};

/// An empty text stands for an absent one. A call that fails changes nothing; its callback runs either way,
/// after the account has been updated.
class UserClass : public engine::Tracked {
 public:
  /// Loads the login saved under that preference key, if there is a readable one.
  explicit UserClass(std::string key);

  void GetNewToken(ResponseCallback<GetNewTokenResponse> callback);
  void LoginAsGuest(ResponseCallback<LoginAsGuestResponse> callback);
  void Login(const std::string& name, const std::string& secret, ResponseCallback<LoginResponse> callback);
  void Register(const std::string& name, const std::string& secret, const std::string& confirmation,
                ResponseCallback<RegisterResponse, RegisterErrorResponse> callback);
  void ChangePassword(const std::string& old_secret, const std::string& secret,
                      const std::string& confirmation,
                      ResponseCallback<ChangePasswordResponse, ChangePasswordErrorResponse> callback);
  void ResetPassword(const std::string& user_id, const std::string& code, const std::string& secret,
                     const std::string& confirmation,
                     ResponseCallback<ResetPasswordResponse, ResetPasswordErrorResponse> callback);
  void VerifyEmail(const std::string& code, ResponseCallback<LinkResponse> callback);

  /// After a profile load. The links are appended to those already known.
  void Set(std::string user_id, std::string name, bool guest, const std::vector<LinkResponse>& new_links);
  /// The first link of that type, or null.
  LinkClass* GetLink(LinkType type);
  /// False for null.
  bool Clone(const UserClass* user);

  void Save() const;
  /// For signing out: deletes every preference and the two protected tokens.
  void DeleteSavedData() const;
  /// For a login the server will no longer renew: forgets it here and on the device, as a sign-out does.
  void EndSession();

  std::string userId;
  std::string username;
  std::string password;
  bool isLogin = false;
  bool isGuest = true;
  bool isActive = true;
  std::string accessToken;
  std::string refreshToken;
  std::vector<LinkClass> links;

 private:
  void Load();
  void SignIn(const std::string& access, const std::string& refresh, bool guest);
  template <class Callback, class Apply>
  Callback OnSuccess(Callback callback, Apply apply);

  std::string key_;
};

}  // namespace core
