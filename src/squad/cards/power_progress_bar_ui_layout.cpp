#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/power_progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kBarHeight = 26;
constexpr float kNumberWidth = 44;

}  // namespace

Element Layout(PowerProgressBarUI& bar) {
  const Element fill = Widget<ProgressBarUI>(ProgressBarUI::Look{.upgrade_bar = true, .counter = false})
                           .Stretch({3, 3, 3, 3})
                           .Background(BoxStyle{})
                           .Bind(bar.Fill);
  const Element track = Picture()
                            .Named("Bar")
                            .Mode(ImageMode::Stretch)
                            .FillWidth()
                            .Height(kBarHeight)
                            .Children(fill)
                            .Bind(bar.Bar);
  return Row(kSmallGap, Label(kNumber).Named("Amount").Width(kNumberWidth).Bind(bar.Amount), track,
             Label(kTag.Colored(kGreen))
                 .Named("UpgradeAmount")
                 .Width(kNumberWidth)
                 .Hidden()
                 .Bind(bar.UpgradeAmount))
      .Named("PowerProgressBarUI")
      .FillWidth();
}

}  // namespace screens
