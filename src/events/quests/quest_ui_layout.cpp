#include "engine/ui/controls/scroll_view.h"
#include "events/prizes/prizes_ui.h"
#include "events/quests/quest_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// Three rows and the day's timer fit the carnival's window whole, over the prize track.
constexpr float kRowHeight = 78;
constexpr float kButtonsWidth = 168;
/// Each number beside its picture, which leaves both the row's height.
constexpr float kPrizeSide = 48;
constexpr float kBarHeight = 26;
constexpr float kLockIcon = 48;
constexpr float kDoneIcon = 40;
constexpr float kDimOpacity = 0.8f;

/// As tall as the countdown's pill.
constexpr float kTimerRow = 40;

}  // namespace

Element Layout(QuestConditionUI& row) {
  const Element progress = Column(4, Label(kBodyStrong).Named("Condition").Bind(row.Condition),
                                  Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                                      .Height(kBarHeight)
                                      .Bind(row.ProgressBar))
                               .Named("Progress")
                               .Align(Alignment::Start)
                               .FillWidth();
  const Element buttons =
      Group("Buttons",
            TextButton("GoButton", kSecondary, "QuestGo", "icon/caret-left-bold")
                .Width(kButtonsWidth)
                .Anchor(kCenter)
                .OnClick(row, &QuestConditionUI::Go)
                .Hidden()
                .Bind(row.GoButton),
            Pulsing(TextButton("CollectButton", kPrimary, "Take", "icon/gift-fill").Width(kButtonsWidth))
                .Anchor(kCenter)
                .OnClick(row, &QuestConditionUI::TakePrize)
                .Hidden()
                .Bind(row.CollectButton))
          .Size(kButtonsWidth, kTouch);
  const Element face =
      Row(kGap, progress, Widget<PrizesUI>(false, kPrizeSide, PrizesForm::Beside).Bind(row.Prizes), buttons)
          .Named("Face")
          .Padding({kGap, kSmallGap})
          .Background(kCard)
          .Stretch();
  const Element dim =
      Group("Dim", Panel(kShade).Named("Shade").Stretch().Opacity(kDimOpacity),
            Row(kSmallGap, Icon("icon/check-circle-fill", kDoneIcon), Caption(kHeading, "QuestDone"))
                .Anchor(kLeft, kWideGap))
          .Stretch()
          .Hidden()
          .Bind(row.Dim);
  return Group("QuestConditionUI", face, dim).FillWidth().Height(kRowHeight).Hidden();
}

Element Layout(QuestUI& day) {
  const Element timer = Row(0, Pill("icon/timer-fill", kCountdown).Named("Timer").Bind(day.Timer))
                            .Named("TimerHolder")
                            .Justify(Alignment::Start)
                            .FillWidth()
                            // Its room stays when a day that has not begun puts its pill away: the lock's
                            // title stands there.
                            .Height(kTimerRow)
                            .Bind(day.TimerHolder);
  const Element lock = Group("Lock", Panel(kShade).Named("Cover").Stretch().Bind(day.LockImage),
                             // At the top, which comes into view first.
                             Row(kSmallGap, Icon("icon/lock-key-fill", kLockIcon),
                                 Label(kHeading).Named("LockTitle").Bind(day.LockTitle))
                                 .Named("LockSign")
                                 .Anchor(kTop, 0, -kGap))
                           .Stretch()
                           .Hidden()
                           .Bind(day.Lock);
  return Column(kSmallGap, timer, Widget<QuestConditionUI>().Named("Quest").Bind(day.Rows), lock)
      .Named("QuestUI")
      .Padding({kGap, kSmallGap, kGap, kGap})
      .Background(kWell)
      .FillWidth()
      .Hidden();
}

Element Layout(ChallengeQuestBoxUI& box) {
  const Element days = Column(kGap, Widget<QuestUI>().Named("Day").Bind(box.Days))
                           .Named("Days")
                           .Padding({0, 0, 0, kSmallGap})
                           .Bind(box.QuestCollection);
  // The event's own countdown stands on the menu's line above, so that a day's rows get the whole height.
  return Group("ChallengeQuestBoxUI",
               Group("List", ScrollColumn(days)
                                 .Named("Scroll")
                                 .Stretch()
                                 .Clip()
                                 // A short fade, which leaves the day's third row whole and clear; and the
                                 // list comes to rest on whole rows, however it was moved.
                                 .With<ui::ScrollView>([&box](ui::ScrollView& view) {
                                   view.soft_edge = kSmallGap;
                                   view.stops = [&box] { return box.RowStops(); };
                                 }))
                   .Stretch())
      .Fill();
}

}  // namespace screens
