/*
 * Runs two kinds of tab rows. In the first, a click reaches the group through an action the
 * group's layout installed; the group restyles its tabs and reports the index to the screen. In
 * the second, a tab styles itself, shows its own content and has its group switch the others off.
 * Both gather their tabs from the nodes below them once, so a tab added afterwards is not in the
 * collection.
 */
#include "shell/widgets/tabs.h"

#include "core/services/sound_effect_handler.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

Element TabFace(const std::string& name, const std::string& key, const std::string& icon) {
  Element face = ButtonFace(name, kTabOff).Width(180);
  if (!icon.empty()) face = face.Children(Icon(icon, 44));
  return key.empty() ? face : face.Children(Caption(kSubheading, key));
}

}  // namespace

void TabButtonUI::Click() const {
  engine::Call(Action);
  core::PlaySound(core::SoundEffects::Tab);
}

void TabButtonUI::Select() const { ButtonImage->style = kTabOn; }

void TabButtonUI::Deselect() const { ButtonImage->style = kTabOff; }

// The choice is not stored but read back from the fill colours, so `kTabOn` and `kTabOff` must
// differ in at least one of the two.
bool TabButtonUI::Selected() const {
  return ButtonImage->style.fill.top == kTabOn.fill.top &&
         ButtonImage->style.fill.bottom == kTabOn.fill.bottom;
}

Element Layout(TabButtonUI& tab, const Element& face) {
  return face.Bind(tab.ButtonImage).OnClick(tab, &TabButtonUI::Click);
}

Element Tab(const std::string& name, const std::string& key, const std::string& icon) {
  return Widget<TabButtonUI>(TabFace(name, key, icon));
}

// An index that names no tab, such as -1, leaves them all deselected.
void TabGroupUI::Select(int index) const {
  for (int i = 0; i < std::ssize(TabCollection); ++i)
    i == index ? TabCollection[i]->Select() : TabCollection[i]->Deselect();
}

void TabGroupUI::Select(const TabButtonUI& tab) const {
  // For a tab outside the collection `find` gives the end: with three tabs the index is 3, no tab
  // is selected, and the action receives 0.
  const int index =
      static_cast<int>(std::find(TabCollection.begin(), TabCollection.end(), &tab) - TabCollection.begin());
  Select(index);
  engine::Call(Action, index < std::ssize(TabCollection) ? index : 0);
}

// Goes upwards from 0, so that each tab is put behind those already placed. A name without a child
// is skipped, yet its number stays used.
void TabGroupUI::ReOrder(const std::vector<std::string>& names) const {
  for (int i = 0; i < std::ssize(names); ++i) {
    if (engine::Node* tab = node().FindChild(names[i])) tab->SetSiblingIndex(i);
  }
}

// The tab is hidden but stays in the collection, so the indices of the others do not shift.
void TabGroupUI::DeativeItem(const std::string& name) const {
  for (const TabButtonUI* tab : TabCollection) {
    if (tab->node().Name() == name) tab->SetActive(false);
  }
}

Element Layout(TabGroupUI& group, const Element& tabs) {
  return tabs.Named("Tabs").Do([&group](engine::Node& node) {
    group.TabCollection = node.GetAllInChildren<TabButtonUI>();
    // Replaces any action the tab had; the group must live as long as its tabs can be clicked.
    for (TabButtonUI* tab : group.TabCollection) tab->Action = [&group, tab] { group.Select(*tab); };
  });
}

// The other tabs are switched off before this one's content is shown, so that content shared by
// two tabs ends up visible.
void TabBtn::Activate() {
  node().Get<Box>()->style = kTabOn;
  engine::Call(ActivationEvent);
  if (parent) parent->activeTab(*this);
  if (content) content->SetActive(true);
}

void TabBtn::DeActivate() const {
  node().Get<Box>()->style = kTabOff;
  engine::Call(DeActivationEvent);
  if (content) content->SetActive(false);
}

Element Layout(TabBtn& tab, const std::string& name, const std::string& key) {
  return TabFace(name, key, "").OnClick(tab, &TabBtn::Activate);
}

// The group is known once the whole row stands; a layout is built before its parents are complete.
void TabBtn::Start() {
  if (!parent) parent = node().GetInParent<TabGroup>();
}

// The others are switched off whether or not they were on, so each raises its `DeActivationEvent`
// at every change.
void TabGroup::activeTab(const TabBtn& tab) const {
  for (const TabBtn* other : Collection) {
    if (other != &tab) other->DeActivate();
  }
}

void TabGroup::Start() {
  if (!Collection.empty()) return;
  Collection = node().GetAllInChildren<TabBtn>();
  // Tabs inactive at this moment are left out for good, and the group will not switch them off
  // later. A collection filled beforehand is not filtered.
  std::erase_if(Collection, [](const TabBtn* tab) { return !tab->ActiveInHierarchy(); });
}

}  // namespace screens
