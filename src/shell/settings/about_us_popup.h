/// Who made the game, and whose free work it is built on.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class AboutUsPopupUI : public engine::Component {
 public:
  void ShowPopup();
  void Close();
};

ui::Element Layout(AboutUsPopupUI& popup);

}  // namespace screens
