/// Attaches an e-mail address to the account and confirms it with a mailed code.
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

/// Opened from the account popup.
class SubmitEmailPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the field.
  void Close();
  void SubmitEmail();

  ui::InputField* Email = nullptr;
};

class VerifyEmailPopupUI : public engine::Component {
 public:
  void ShowPopup();
  /// Empties the field.
  void Close();
  /// The code goes as it was typed: only the backend can judge it.
  void Submit();

  ui::InputField* VerificationCode = nullptr;
  core::UserClass* CurrentUser = nullptr;
};

ui::Element Layout(SubmitEmailPopupUI& popup);
ui::Element Layout(VerifyEmailPopupUI& popup);

}  // namespace screens
