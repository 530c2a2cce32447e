/*
 * Drives a sliding toggle, a button that alternates between two looks, and a badge whose picture
 * depends on its kind. The toggle and the button store their new state before anything else, and a
 * click calls the screen's action last, so the action already reads the new state. Changing either
 * of them from code updates the view without calling an action.
 */
#include "shell/widgets/switches.h"

#include <array>

#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;
namespace tween = engine::tween;

namespace {

constexpr float kSlideSeconds = 0.2f;
// Distance from the middle of the track to the middle of the handle. The track is 104 wide and the
// handle 42, so 52 - 26 - 21 leaves a margin of 5 at either end.
constexpr float kHandleTravel = 26;

/// In the order of `AlarmType`.
constexpr std::array kAlarmSprites{"icon/exclamation-mark-bold", "menu/Gift", "icon/arrow-up-bold"};

float HandleX(bool on) { return on ? kHandleTravel : -kHandleTravel; }

}  // namespace

void ToggleUI::Init(bool on) {
  // A slide still under way would go on moving the handle and fading the background after the
  // values set below.
  tween::KillAll(*Handle);
  tween::KillAll(*ToggleBackground);
  Active = on;
  Handle->SetLocalX(HandleX(on));
  ToggleBackground->color = kWhite.WithAlpha(on ? 1 : 0);
}

// `Active` changes at once while the picture takes 0.2 seconds, so a second click during the slide
// turns the toggle back.
void ToggleUI::Slide(bool on) {
  Active = on;
  tween::LocalMoveX(*Handle, HandleX(on), kSlideSeconds);
  tween::Fade(*ToggleBackground, on ? 1 : 0, kSlideSeconds);
}

void ToggleUI::Click() {
  Slide(!Active);
  core::PlaySound(core::SoundEffects::Toggle);
  engine::Call(Action);
}

Element Layout(ToggleUI& toggle) {
  BoxStyle handle = kDot;
  handle.shadow = 5;
  // Laid out as off, with a clear background and the handle at -26, to agree with the initial
  // `Active`.
  const Element track = Panel(kTrack).Size(104, 52).Children(
      Panel(kGreenBar).Stretch().Tint(kWhite.WithAlpha(0)).Bind(toggle.ToggleBackground),
      Panel(handle).Named("Handle").Size(42).CenterAt(kCenter, HandleX(false)).Bind(toggle.Handle));
  return Group("ToggleUI", track).Size(112, kTouch).OnTap([&toggle] { toggle.Click(); });
}

void SelectableButtonUI::Click() {
  Show(!isSelected);
  // `Show` has already flipped `isSelected`, so a click that selects calls `SelectAction`.
  engine::Call(isSelected ? SelectAction : DeselectAction);
}

void SelectableButtonUI::Show(bool selected) {
  isSelected = selected;
  ButtonImage->style = selected ? kConfirm : kQuiet;
  core::Extention::SetLocalizedStringOrText(ButtonText, LocalizeTableName,
                                            selected ? SelectedText : NormalText);
}

Element Layout(SelectableButtonUI& button, const std::string& normal_key, const std::string& selected_key) {
  // Both keys are kept because `Show` swaps the text on each change; the quiet style matches the
  // unselected start.
  button.NormalText = normal_key;
  button.SelectedText = selected_key;
  return TextButton("SelectableButtonUI", kQuiet, normal_key)
      .Bind(button.ButtonImage)
      .Bind(button.ButtonText)
      .OnClick(button, &SelectableButtonUI::Click);
}

void AlarmUI::Active(AlarmType type) const {
  // A type beyond the table keeps the present picture, and the badge is shown all the same.
  if (const auto index = static_cast<std::size_t>(type); index < kAlarmSprites.size())
    Image->SetSprite(kAlarmSprites[index]);
  SetActive(true);
}

Element Layout(AlarmUI& badge, AlarmType kind) {
  return Pulsing(Panel(kBadge), 0.14f)
      .Named("AlarmUI")
      .Size(38)
      .CenterAt(kTopLeft, 8, -8)
      .Children(Icon(kAlarmSprites[static_cast<std::size_t>(kind)], 26).Bind(badge.Image))
      .Hidden();
}

}  // namespace screens
