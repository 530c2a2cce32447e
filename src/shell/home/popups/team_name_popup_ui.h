/// The club's rename popup.
#pragma once

#include "engine/ui/element.h"

namespace ui {
class InputField;
}

namespace screens {

class TeamNamePopupUI : public engine::Component {
 public:
  /// `close` runs once the popup has closed, after a rename too.
  void ShowPopup(engine::Action close);
  void Close();
  void SubmitTeamName();

  ui::InputField* TeamName = nullptr;
  engine::Action Callback;
};

ui::Element Layout(TeamNamePopupUI& popup);

}  // namespace screens
