/// A choice among "UiTable" entries. Its list opens over whatever was added before it, so add it last.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class DropdownOptionUI : public engine::Component {
 public:
  void Init(const std::string& key);
  void Click() const;
  void Select() const { Tick->SetActive(true); }
  void Deselect() const { Tick->SetActive(false); }

  ui::Text* OptionText = nullptr;
  engine::Node* Tick = nullptr;
  std::string Option;
  std::function<void(const std::string& key)> Action;
};

class DropdownUI : public engine::Component {
 public:
  /// Selects the first.
  void Init(const std::vector<std::string>& keys);
  void ClickArrow() const;
  void SelectOption(const std::string& key);

  ui::Text* Selected = nullptr;
  engine::Node* Options = nullptr;
  engine::Node* Arrow = nullptr;
  std::vector<DropdownOptionUI*> Rows;
  std::string Option;

 private:
  void Open(bool open) const;
  void Mark(const std::string& key);
};

ui::Element Layout(DropdownUI& dropdown);

}  // namespace screens
