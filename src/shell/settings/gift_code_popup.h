/// Where the user types a gift code and receives what it holds.
#pragma once

#include <string>

#include "engine/ui/element.h"

namespace ui {
class InputField;
}

namespace screens {

/// The message that a refused gift code's answer calls for, from the answer's text.
std::string GiftCodeRefusal(const std::string& body);

class GiftCodePopupUI : public engine::Component {
 public:
  /// `callback` runs each time the popup closes.
  void ShowPopup(engine::Action callback = {});
  void RedeemGiftCode();
  void Close();
  /// To the social channels, where the codes are given out.
  void Click();

  ui::InputField* GiftCode = nullptr;
  /// Invalid codes this run; past five, nothing more is sent.
  int invalidCodeCounter = 0;
  engine::Action Callback;
};

ui::Element Layout(GiftCodePopupUI& popup);

}  // namespace screens
