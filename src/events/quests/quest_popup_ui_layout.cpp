#include "events/quests/quest_popup_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// Three side by side fit a 16:9 screen.
constexpr float kWidth = 410;
/// One line, low enough to stand in the band between the match end's counters and its board with room
/// above and below.
constexpr float kHeight = 36;
constexpr float kIcon = 30;
constexpr float kBarWidth = 80;
constexpr float kBarHeight = 28;

}  // namespace

Element Layout(QuestPopupUI& popup) {
  // From the right: what moved, the carnival it belongs to, then how far it has come.
  const Element names = Row(kSmallGap, Label(kCaptionStrong).Named("Title").Bind(popup.Title),
                            Label(kCaption).Named("Info").Bind(popup.Info))
                            .Named("Names")
                            .FillWidth();
  const Element bar = Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                          .Size(kBarWidth, kBarHeight)
                          .Bind(popup.ProgressBar);
  return Row(kSmallGap, Icon("currency/QPoint", kIcon), names, bar)
      .Named("QuestPopupUI")
      .Padding({kSmallGap, 4})
      .Size(kWidth, kHeight)
      .Background(kPanel)
      .Hidden();
}

}  // namespace screens
