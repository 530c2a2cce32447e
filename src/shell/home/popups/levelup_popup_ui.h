/// The celebration of a new level: the stars fly into the badge and its number turns over.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/menu_links.h"

namespace screens {

class LevelupPopupUI : public engine::Component, public model::LevelUpPrompt {
 public:
  /// `action` runs when the user confirms; the profile then asks the server for the level.
  void ShowPopup(engine::Action action) override;
  void OkClick();

  engine::Node* Xp = nullptr;
  /// Each child holds one star as its first child.
  engine::Node* Stars = nullptr;
  ui::Text* Level = nullptr;
  engine::Action callBack;
  engine::Tween sequence;

 protected:
  void OnDisable() override { sequence.Kill(); }
};

ui::Element Layout(LevelupPopupUI& popup);

}  // namespace screens
