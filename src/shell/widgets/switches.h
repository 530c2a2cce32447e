/// Controls with two states, and the badge that marks a button.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class ToggleUI : public engine::Component {
 public:
  /// Without animation, sound or callback.
  void Init(bool on);
  void ToggleOn() { Slide(true); }
  void ToggleOff() { Slide(false); }
  void Click();

  ui::Graphic* ToggleBackground = nullptr;
  engine::Node* Handle = nullptr;
  bool Active = false;
  engine::Action Action;

 private:
  void Slide(bool on);
};

ui::Element Layout(ToggleUI& toggle);

class SelectableButtonUI : public engine::Component {
 public:
  void Click();
  void Select() { Show(true); }
  void Deselect() { Show(false); }

  ui::Box* ButtonImage = nullptr;
  ui::Text* ButtonText = nullptr;
  std::string LocalizeTableName = "UiTable";
  std::string NormalText;
  std::string SelectedText;
  engine::Action SelectAction;
  engine::Action DeselectAction;
  bool isSelected = false;

 private:
  void Show(bool selected);
};

ui::Element Layout(SelectableButtonUI& button, const std::string& normal_key,
                   const std::string& selected_key);

enum class AlarmType { None, Gift, LevelUp };

/// Hidden at first, on its parent's upper left corner. A badge that is only ever switched on and off shows
/// the picture of the kind it is laid out with.
class AlarmUI : public engine::Component {
 public:
  void Active(AlarmType type) const;
  void Deactive() const { SetActive(false); }

  ui::Image* Image = nullptr;
};

ui::Element Layout(AlarmUI& badge, AlarmType kind = AlarmType::None);

}  // namespace screens
