/// Tabs: `TabGroupUI` reports an index to its screen; the simpler `TabGroup` switches pages by itself.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class TabButtonUI : public engine::Component {
 public:
  void Click() const;
  void Select() const;
  void Deselect() const;
  /// Whether it shows as the chosen tab.
  bool Selected() const;

  ui::Box* ButtonImage = nullptr;
  engine::Action Action;
};

/// Named `name`, with the "UiTable" entry `key` and a picture, either of which may be empty.
ui::Element Tab(const std::string& name, const std::string& key, const std::string& icon = "");

class TabGroupUI : public engine::Component {
 public:
  /// Without raising `Action`.
  void Select(int index) const;
  void Select(const TabButtonUI& tab) const;
  void ReOrder(const std::vector<std::string>& names) const;
  void DeativeItem(const std::string& name) const;

  std::vector<TabButtonUI*> TabCollection;
  std::function<void(int index)> Action;
};

/// `tabs` is a row or column of `Tab`s: `Widget<TabGroupUI>(Row(kSmallGap, Tab(...), Tab(...)))`.
ui::Element Layout(TabGroupUI& group, const ui::Element& tabs);

class TabGroup;

class TabBtn : public engine::Component {
 public:
  void Activate();
  void DeActivate() const;

  /// Left empty, the group around it.
  TabGroup* parent = nullptr;
  engine::Node* content = nullptr;
  engine::Action ActivationEvent;
  engine::Action DeActivationEvent;

 private:
  void Start() override;
};

ui::Element Layout(TabBtn& tab, const std::string& name, const std::string& key);

class TabGroup : public engine::Component {
 public:
  void activeTab(const TabBtn& tab) const;

  /// Left empty, it collects the active tabs inside it when it starts.
  std::vector<TabBtn*> Collection;

 private:
  void Start() override;
};

}  // namespace screens
