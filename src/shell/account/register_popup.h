/// Turns the guest account into one with a username and a password.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"

namespace core {
class UserClass;
}

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace screens {

class RegisterPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the three fields.
  void Close();
  void Register();

  ui::InputField* Username = nullptr;
  ui::InputField* Password = nullptr;
  ui::InputField* ConfirmPassword = nullptr;
  core::UserClass* CurrentUser = nullptr;

 private:
  /// The notice of the first check that fails, in the order the fields stand.
  std::string FirstFault() const;
};

ui::Element Layout(RegisterPopupUI& popup);

}  // namespace screens
