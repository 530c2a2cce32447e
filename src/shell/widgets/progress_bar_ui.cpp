/*
 * Shows a value as the filled share of a bar, with an optional second bar, a count and a marker.
 * The long `SetAmount` turns the values into shares and hands each part to `Reach`, which sets it
 * at once or tweens it from where it stands. The tweens belong to the component, so each new
 * amount first kills those still running, which would otherwise write over it.
 */
#include "shell/widgets/progress_bar_ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kSeconds = 0.5f;

// Strips slashes from both ends and then accepts only text that is a number to its last character:
// "12/" gives 12, while "3/10" and an empty text give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  while (text.starts_with('/')) text.remove_prefix(1);
  while (text.ends_with('/')) text.remove_suffix(1);
  int number = 0;
  const auto read = std::from_chars(text.begin(), text.end(), number);
  return read.ec == std::errc() && read.ptr == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

void ProgressBarUI::SetAmount(float min, float max, float current, float next, ActiveBar bar, bool animate,
                              float delay) {
  engine::tween::KillAll(*this);
  // The inner `max` keeps the bounds in order, which `std::clamp` requires. In a range of 0 to 10
  // a current of 12 becomes 10; if `max` lies below `min`, the result is `min`.
  current = std::clamp(current, min, std::max(min, max));
  const float share = engine::Fraction(current - min, max - min);
  // Without a second bar the main fill takes over, so that `grow` is never told to show a null
  // box.
  if (!UpgradeAmount) bar = ActiveBar::Fill;
  const auto grow = [&](Box* box, bool shown, float to) {
    if (box) box->SetActive(shown);
    if (shown)
      Reach(box->fill, to, animate && bar != ActiveBar::Both, delay, [box](float fill) { box->fill = fill; });
  };
  grow(FillAmount, bar != ActiveBar::Upgrade, share);
  grow(UpgradeAmount, bar != ActiveBar::Fill, engine::Fraction(next - min, max - min));
  if (AmountText) ShowCount(current, max, animate, delay);
  if (!Icon) return;
  // The marker rides on the fill's far end; its pivot follows the anchor, so that it stays on the track at
  // both ends.
  Reach(Icon->frame().anchor_min.x, AlongTrack(share), animate, delay,
        [&frame = Icon->frame()](float x) { frame.anchor_min.x = frame.anchor_max.x = frame.pivot.x = x; });
}

void ProgressBarUI::SetAmount(float min, float max, float current, bool animate, float delay) {
  // Has to come before the other overload, which reads the present fill as the start of its tween.
  Rest();
  SetAmount(min, max, current, 0, ActiveBar::Fill, animate, delay);
}

void ProgressBarUI::Rest() { FillAmount->fill = 0; }

void ProgressBarUI::Reach(float from, float to, bool animate, float delay,
                          const std::function<void(float)>& set) {
  if (!animate) return set(to);
  engine::tween::Value(*this, from, to, kSeconds, set).SetDelay(delay).Unscaled();
}

void ProgressBarUI::ShowCount(float current, float max, bool animate, float delay) {
  const std::optional<int> shown = WholeNumber(AmountText->GetText());
  // A text that is not a whole number offers no start to count from, so the new count is then
  // written at once.
  Reach(static_cast<float>(shown.value_or(0)), current, animate && shown, delay,
        [this, max](float value) { AmountText->SetText(fmt::format("{}/{}", value, max)); });
}

Element Layout(ProgressBarUI& bar, const ProgressBarUI::Look& look) {
  const auto filling = [](const BoxStyle& style) { return Panel(style).Filled(kReadingStart).Stretch(3); };
  // Later parts lie over earlier ones: the main fill covers the upgrade bar, and the counter and
  // the marker stand over both. A part left out keeps its pointer null, which `SetAmount` allows
  // for.
  std::vector<Element> parts;
  if (look.upgrade_bar) parts.push_back(filling(kGreenBar).Bind(bar.UpgradeAmount));
  parts.push_back(filling(look.fill).Bind(bar.FillAmount));
  if (look.counter) parts.push_back(Label(kTag).Stretch().Bind(bar.AmountText));
  if (!look.icon.empty()) parts.push_back(screens::Icon(look.icon, 48).CenterAt(kRight).Bind(bar.Icon));
  return Panel(kTrack).Named("ProgressBarUI").FillWidth().Height(30).Children(parts);
}

}  // namespace screens
