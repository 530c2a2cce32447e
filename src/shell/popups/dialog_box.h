/// A player of the squad saying something.
#pragma once

#include "engine/ui/element.h"

namespace model {
class PlayerClass;
}

namespace screens {

class DialogBox : public engine::Component {
 public:
  void Init(const model::PlayerClass& player, const std::string& text);
  void Close();

  ui::Image* Character = nullptr;
  ui::Text* Title = nullptr;
  ui::Text* Description = nullptr;
};

ui::Element Layout(DialogBox& box);

}  // namespace screens
