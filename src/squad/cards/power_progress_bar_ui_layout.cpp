#include "engine/ui/graphics/image.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/power_progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kBarHeight = 26;
/// The rounded ends of the track art, which keep their shape however long the bar is.
constexpr float kTrackEnd = 12;
constexpr float kNumberWidth = 44;

}  // namespace

Element Layout(PowerProgressBarUI& bar) {
  const Element fill = Widget<ProgressBarUI>(ProgressBarUI::Look{.upgrade_bar = true, .counter = false})
                           .Stretch({3, 3, 3, 3})
                           .Background(BoxStyle{})
                           .Bind(bar.Fill);
  const Element track = Picture()
                            .Named("Bar")
                            .Mode(ImageMode::Sliced)
                            .Do([](engine::Node& node) { node.Get<ui::Image>()->border = kTrackEnd; })
                            .FillWidth()
                            .Height(kBarHeight)
                            .Children(fill)
                            .Bind(bar.Bar);
  // The gain keeps its place while hidden, so that every bar of a panel is as long as the others.
  const Element gain =
      Group("UpgradeSlot",
            Label(kTag.Colored(kGreen)).Named("UpgradeAmount").Stretch().Hidden().Bind(bar.UpgradeAmount))
          .Size(kNumberWidth, kBarHeight);
  return Row(kSmallGap, Label(kNumber).Named("Amount").Width(kNumberWidth).Bind(bar.Amount), track, gain)
      .Named("PowerProgressBarUI")
      .FillWidth();
}

}  // namespace screens
