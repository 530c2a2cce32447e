#include "events/quests/quest_popup_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 360;
/// Low enough to stand in the band between the match end's counters and its board.
constexpr float kHeight = 50;
constexpr float kIcon = 36;
constexpr float kBarHeight = 20;

}  // namespace

Element Layout(QuestPopupUI& popup) {
  const Element names = Row(kSmallGap, Label(kCaptionStrong).Named("Title").Bind(popup.Title),
                            Label(kCaption).Named("Info").Bind(popup.Info))
                            .Named("Names");
  const Element texts = Column(0, names,
                               Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                                   .Height(kBarHeight)
                                   .Bind(popup.ProgressBar))
                            .Align(Alignment::Start)
                            .FillWidth();
  return Row(kSmallGap, Icon("currency/QPoint", kIcon), texts)
      .Named("QuestPopupUI")
      .Padding({kGap, 3})
      .Size(kWidth, kHeight)
      .Background(kPanel)
      .Hidden();
}

}  // namespace screens
