/// The login to an existing account, from the splash.
#pragma once

#include "core/account/account_records.h"
#include "core/http/http_response.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "shell/startup/startup_links.h"

namespace core {
class UserClass;
}

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace screens {

class LoginPopupUI : public engine::Component, public AccountLinks {
 public:
  void ShowPopup();
  void ShowLoginPopup() override { ShowPopup(); }
  /// Empties both fields.
  void Close();
  /// The login button: logs in with what the fields hold.
  void Login();
  /// Logs in with a username and password that the backend gave, as after a password reset.
  void Login(const std::string& username, const std::string& password);
  void ForgetPassword();

  ui::InputField* Username = nullptr;
  ui::InputField* Password = nullptr;
  core::UserClass* CurrentUser = nullptr;

 private:
  using LoginAnswer = core::HttpResponse<core::LoginResponse>;

  /// Anything but a success or a refusal leaves the popup open, to try again.
  void Answered(const std::string& username, const LoginAnswer& answer);
  /// The start-up goes on; the splash must offer no other way in meanwhile.
  void ContinueStartUp() const;
};

ui::Element Layout(LoginPopupUI& popup);

}  // namespace screens
