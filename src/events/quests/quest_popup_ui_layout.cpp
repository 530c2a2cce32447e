#include "events/quests/quest_popup_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 360;
constexpr float kIcon = 44;
constexpr float kBarHeight = 20;

}  // namespace

Element Layout(QuestPopupUI& popup) {
  const Element names = Row(kSmallGap, Label(kCaptionStrong).Named("Title").Bind(popup.Title),
                            Label(kCaption).Named("Info").Bind(popup.Info))
                            .Named("Names");
  const Element texts = Column(4, names,
                               Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                                   .Height(kBarHeight)
                                   .Bind(popup.ProgressBar))
                            .Align(Alignment::Start)
                            .FillWidth();
  return Row(kSmallGap, Icon("currency/QPoint", kIcon), texts)
      .Named("QuestPopupUI")
      .Padding({kGap, kSmallGap})
      .Width(kWidth)
      .Background(kPanel)
      .Hidden();
}

}  // namespace screens
