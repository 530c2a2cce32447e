/*
 * Builds the element trees for the challenge button in its two forms, for a row of the event
 * calendar and for the calendar's dialog. The Bind calls tie elements to the component's pointer
 * members, through which it later reaches its texts and nodes. The two button forms share just
 * Title and Info: the home slot adds Timer, Clock, Lock and Alarm, the match-end box adds the rank
 * and score parts, and neither sets the other's pointers.
 */
#include "events/liveops/challenge_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// Width of the calendar dialog; the rows themselves take what the list leaves them through
// FillWidth.
constexpr float kRowWidth = 760;
constexpr float kRowHeight = 92;
/// The challenge pictures are drawn at 16:9.
constexpr float kBoxPicture = 64;

/// Over a home slot: a lock on the icon, the badge on its corner, and the texts under it.
Element HomeSlot(ChallengeUI& button) {
  const Element timer = Row(4, Label(kCaption).Named("Info").Bind(button.Info),
                            Icon("icon/timer-fill", 20).Named("Clock").Bind(button.Clock),
                            Label(kCountdown).Named("Timer").Bind(button.Timer));
  const Element texts = Column(0, Label(kTag).Named("Title").Bind(button.Title), timer)
                            .Named("Texts")
                            .Padding({10, 2})
                            .Background(kGlass)
                            .Anchor(kTop, 0, -90);
  // Stretch spreads the group over the slot, so the lock's corner and the top anchor of the texts
  // follow the slot's own edges.
  return Group("ChallengeUI",
               Icon("menu/Lock", 40).Named("Lock").CenterAt(kBottomRight, -6, 6).Hidden().Bind(button.Lock),
               texts, Widget<AlarmUI>().Bind(button.Alarm))
      .Stretch();
}

/// In the match end: the running challenge, the user's rank and score and how the rank moved.
Element EndMatchBox(ChallengeUI& button) {
  // The two markers are separate nodes that start hidden, so a rise, a fall or no change is shown
  // by switching nodes, without rebuilding the row. LeftToRight keeps the arrow before its number.
  const Element marker_up = Row(2, Icon("icon/arrow-fat-up-fill", 24),
                                Label(kTag).Named("IncreaseRankText").Bind(button.IncreaseRankText))
                                .Named("IncreaseRank")
                                .LeftToRight()
                                .Padding({8, 2})
                                .Background(kGreenCard)
                                .Hidden()
                                .Bind(button.IncreaseRank);
  const Element marker_down = Row(2, Icon("icon/arrow-fat-down-fill", 24),
                                  Label(kTag).Named("DecreaseRankText").Bind(button.DecreaseRankText))
                                  .Named("DecreaseRank")
                                  .LeftToRight()
                                  .Padding({8, 2})
                                  .Background(kRedCard)
                                  .Hidden()
                                  .Bind(button.DecreaseRank);
  // The rank and the score each on a pill of their own, so that their two numbers never read as one.
  const Element rank = Row(kSmallGap, Icon("icon/trophy-fill", 26),
                           Label(kTag).Named("Rank").Bind(button.Rank), marker_up, marker_down)
                           .Named("RankPill")
                           .Padding({kSmallGap, 2})
                           .Background(kPill);
  const Element score = Row(0, Label(kTag).Named("Score").Bind(button.Score))
                            .Named("ScorePill")
                            .Padding({kSmallGap, 2})
                            .Background(kPill);
  const Element top =
      Row(kSmallGap, Label(kTag).Named("Title").Bind(button.Title), Spacer(), rank, score).FillWidth();
  const Element bottom = Label(kCaption).Named("Info").FillWidth().Bind(button.Info);
  // The picture of the event's kind on a face like its home button's, beside both lines.
  const Element picture = IconButton("EventPicture", kSpecial, "menu/Challenge").Size(kBoxPicture);
  return Row(kSmallGap, picture, Column(0, top, bottom).FillWidth())
      .Named("ChallengeUI")
      .Width(540)
      .Padding({kSmallGap, 6})
      .Background(kCard)
      .Hidden();
}

}  // namespace

// The form is kept on the component because it decides which of the optional pointers are bound;
// code shared by both forms has to expect the other form's members to be null.
Element Layout(ChallengeUI& button, ChallengeUIForm form) {
  button.Form = form;
  return form == ChallengeUIForm::HomeSlot ? HomeSlot(button) : EndMatchBox(button);
}

Element Layout(ChallengeEventUI& row) {
  const Element texts = Column(2, Label(kHeading).Named("Name").Bind(row.Name),
                               Label(kCaption).Named("Duration").Bind(row.Duration));
  return Row(kGap, Icon("menu/Calendar", 56), texts, Spacer(),
             Label(kSubheading).Named("Time").Bind(row.Time),
             InfoButton().OnClick(row, &ChallengeEventUI::ShowFaq))
      .Named("ChallengeEventUI")
      .Padding({kGap, 0})
      .FillWidth()
      .Height(kRowHeight)
      .Background(kCard)
      .Hidden();
}

Element Layout(ChallengeCalendarPopupUI& popup) {
  // The height holds exactly three rows: two gaps between them plus the padding above and below
  // make four. If kSmallGap were 10, that would be 3 * 92 + 4 * 10 = 316. Further rows are reached
  // by scrolling.
  const Element list = ScrollColumn(Column(kSmallGap, Widget<ChallengeEventUI>().Bind(popup.Rows))
                                        .Named("ChallengeEventCollection")
                                        .Padding(kSmallGap)
                                        .Bind(popup.ChallengeEventCollection))
                           .Named("List")
                           .FillWidth()
                           .Height(3 * kRowHeight + 4 * kSmallGap)
                           .Background(kWell);
  // The close handler holds a reference to the popup, so the component has to live as long as the
  // dialog that can call it.
  return Dialog("ChallengeCalendarPopupUI", kRowWidth, "ChallengeCalendar", [&popup] { popup.Close(); })
      .Children(list);
}

}  // namespace screens
