/*
 * Offers a choice among text keys and keeps the chosen key in `Option`. Initialising the dropdown
 * makes one row for each key and hands it a callback; a click on a row returns through that
 * callback, which marks the key on the header and the rows and closes the list. The layout has to
 * bind the texts, nodes and rows first, since the methods use them without a null check.
 */
#include "shell/widgets/dropdown_ui.h"

#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;
using core::Extention::SetLocalizedStringOrText;

namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

void DropdownOptionUI::Init(const std::string& key) {
  Option = key;
  node().SetName(key);
  SetLocalizedStringOrText(OptionText, "UiTable", key);
}

void DropdownOptionUI::Click() const {
  engine::Call(Action, Option);
  core::PlaySound(core::SoundEffects::Tab);
}

void DropdownUI::Init(const std::vector<std::string>& keys) {
  Resize(Rows, keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Rows[i]->Init(keys[i]);
    // The callback holds a bare pointer to this dropdown, so a row must not be clicked after the
    // dropdown is gone.
    Rows[i]->Action = [this](const std::string& key) { SelectOption(key); };
  }
  // With no keys nothing is marked: `Option` and the header text stay as they were.
  if (!keys.empty()) Mark(keys.front());
}

// No flag tells whether the list is open; the active state of its node does.
void DropdownUI::ClickArrow() const { Open(!Options->ActiveSelf()); }

void DropdownUI::SelectOption(const std::string& key) {
  Mark(key);
  Open(false);
}

void DropdownUI::Open(bool open) const {
  Options->SetActive(open);
  engine::tween::LocalRotate(*Arrow, {0, 0, open ? 180 : 0}, kTurnSeconds);
}

void DropdownUI::Mark(const std::string& key) {
  Option = key;
  SetLocalizedStringOrText(Selected, "UiTable", key);
  // Rows are compared by key, so equal keys are ticked together, and a key that no row has clears
  // every tick while the header still shows it.
  for (const DropdownOptionUI* row : Rows) row->Option == key ? row->Select() : row->Deselect();
}

Element Layout(DropdownOptionUI& row) {
  return Row(kSmallGap, Label(kBodyStrong).Bind(row.OptionText), Spacer(),
             Icon("icon/check-bold", 28).Tint(kGreen).Bind(row.Tick))
      .Padding({kGap, 0})
      .FillWidth()
      .Height(56)
      .OnClick(row, &DropdownOptionUI::Click);
}

Element Layout(DropdownUI& dropdown) {
  // Starts hidden, so that the first `ClickArrow` opens it.
  const Element options = Column(0, Widget<DropdownOptionUI>().Bind(dropdown.Rows))
                              .Named("Options")
                              .Padding(kSmallGap)
                              .Background(kField)
                              .BlocksPointer()
                              .Anchor(kBottom, 0, -4)
                              .Pivot(kTop)
                              .StretchWidth()
                              .Hidden();
  return Row(kSmallGap, Label(kBodyStrong).Bind(dropdown.Selected), Spacer(),
             Icon("icon/caret-down-bold", 30).Tint(kTurquoise).Bind(dropdown.Arrow),
             options.Bind(dropdown.Options))
      .Named("DropdownUI")
      .Padding({kWideGap, 0})
      .FillWidth()
      .Height(kTouch)
      .Background(kField)
      .OnTap([&dropdown] { dropdown.ClickArrow(); });
}

}  // namespace screens
