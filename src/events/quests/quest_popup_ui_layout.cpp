#include "events/quests/quest_popup_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 380;
constexpr float kIcon = 56;
constexpr float kBarHeight = 24;

}  // namespace

Element Layout(QuestPopupUI& popup) {
  const Element texts = Column(2, Label(kBodyStrong).Named("Title").Bind(popup.Title),
                               Label(kCaption).Named("Info").Bind(popup.Info),
                               Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                                   .Height(kBarHeight)
                                   .Bind(popup.ProgressBar))
                            .Align(Alignment::Start)
                            .FillWidth();
  return Row(kGap, Icon("currency/QPoint", kIcon), texts)
      .Named("QuestPopupUI")
      .Padding({kGap, kSmallGap})
      .Width(kWidth)
      .Background(kPanel)
      .Hidden();
}

}  // namespace screens
