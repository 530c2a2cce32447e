/*
 * Builds the element trees of the leaderboard popup, of one ranked row and of one prize, and binds
 * their parts to fields of the component passed in, whose code fills them later. The popup's tree
 * puts the tabs and the countdown in one line above a board of fixed height. That board comes from
 * PinnedBoard, which takes references to four fields instead of the popup itself, so another
 * component with the same parts can use it. Clicks and tab changes go back as calls to the
 * component's own methods.
 */
#include "engine/ui/graphics/box.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/tabs.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 1120;
constexpr float kRowHeight = 76;
constexpr float kListHeight = 340;
constexpr float kRankWidth = 72;
constexpr float kLogo = 56;

/// Dims a pair of tabs while the other pair is chosen.
Element Cover(const char* name, engine::Node*& field) {
  return Panel(kGlass).Named(name).Stretch(-4).Opacity(0.6f).Bind(field);
}

/// A pair of tabs under its caption.
Element TabPair(const char* name, const char* caption, const Element& first, const Element& second,
                engine::Node*& cover) {
  return Column(4, Caption(kCaptionStrong, caption), Row(kSmallGap, first, second))
      .Named(name)
      .Children(Cover("Cover", cover));
}

Element Tabs(LeaderBoardPopupUI& popup) {
  // TodayButton and LastdayButton receive the covers of the two pairs, not tabs: switching one on
  // dims the pair that it lies on.
  const Element now = TabPair("Now", "LeaderBoardLive", Tab("Today", "LeaderBoardToday", "icon/timer-fill"),
                              Tab("Week", "LeaderBoardWeek", "menu/Calendar"), popup.TodayButton);
  const Element winners =
      TabPair("Winners", "LeaderBoardWinners", Tab("Yesterday", "LeaderBoardYesterday", "menu/Crown"),
              Tab("LastWeek", "LeaderBoardLastWeek", "menu/Crown"), popup.LastdayButton);
  return Widget<TabGroupUI>(Row(kWideGap, now, winners))
      .Named("Tabs")
      .Bind(popup.TabGroup)
      .Do([&popup](engine::Node& node) {
        // The handler keeps a reference to the popup, so the popup must live at least as long as
        // the tab group.
        node.Get<TabGroupUI>()->Action = [&popup](int index) {
          // The index follows the order in which the tabs are written above, which must stay that
          // of the Tab enum: index 2 is the third tab, kYesterday, and leads to LastDayTab.
          switch (index) {
            case LeaderBoardPopupUI::kToday: return popup.DayTab();
            case LeaderBoardPopupUI::kThisWeek: return popup.WeekTab();
            case LeaderBoardPopupUI::kYesterday: return popup.LastDayTab();
            default: return popup.LastWeekTab();
          }
        };
      });
}

Element Countdown(LeaderBoardPopupUI& popup) {
  // The pivot lies in the middle of the hand's short edge, so a rotation swings it round its end
  // and not round its centre.
  const Element clock =
      Group("Clock", Icon("icon/timer-fill", 34),
            Panel(kFlat).Named("ClockHandle").Size(3, 12).Pivot({0.5f, 0}).Bind(popup.ClockHandle))
          .Size(34);
  return Row(kSmallGap, Caption(kCaption, "LeaderBoardEndsIn"), Label(kTag).Named("Timer").Bind(popup.Timer),
             clock)
      .Named("Countdown")
      .Padding({kGap, 6})
      .Background(kPill);
}

}  // namespace

Element Layout(LeaderBoardMemberUI& row) {
  // Ranks 1, 2 and 3 take the first three styles in this order, and the last one serves the
  // others.
  row.Backgrounds = {&kGoldCard, &kTealCard, &kPurpleCard, &kCard};
  // The medal and the number share one cell of fixed width, so the logos and names line up
  // whichever of them a row shows.
  const Element rank = Group("Place", Picture().Named("Medal").Size(52).Bind(row.Medal),
                             Label(kNumber).Named("Rank").Bind(row.Rank))
                           .Size(kRankWidth, kRowHeight);
  const Element level = Row(4, Icon("effects/Star", 30), Label(kTag).Named("Level").Bind(row.Level))
                            .Padding({10, 2})
                            .Background(kPill);
  // The row starts hidden, so one that has no member yet shows no blank texts.
  return Group("LeaderBoardMemberUI", Panel(kCard).Named("Background").Stretch().Bind(row.Background),
               Panel(kGreenCard).Named("UserBackground").Stretch().Opacity(0.55f).Bind(row.UserBackground),
               Panel(kSelection).Named("Highlight").Stretch().Bind(row.Highlight),
               Row(kGap, rank, Picture().Named("Logo").Size(kLogo).Bind(row.Logo),
                   Label(kBodyStrong).Named("TeamName").Bind(row.TeamName), Spacer(), level,
                   Amount("currency/Cup").Named("Score").Width(150).Bind(row.Score))
                   .Padding({kGap, 0})
                   .Stretch())
      .Named("Member")
      .FillWidth()
      .Height(kRowHeight)
      .OnClick(row, &LeaderBoardMemberUI::ShowProfile)
      .Hidden();
}

Element Layout(LeaderBoardPrizeUI& prize) {
  return Row(4, Picture().Named("Pack").Size(56).Bind(prize.Pack),
             Picture().Named("GameItem").Size(56).Bind(prize.GameItem),
             Icon("currency/Gem", 36).Named("Gem").Bind(prize.Gem),
             Icon("currency/Coin", 36).Named("Coin").Bind(prize.Coin),
             Label(kTag).Named("Amount").Bind(prize.Amount))
      .Named("LeaderBoardPrizeUI");
}

Element PinnedBoard(BoardParts parts) {
  const Element list = ScrollColumn(Column(kSmallGap, Widget<LeaderBoardMemberUI>().Bind(parts.rows))
                                        .Named("Members")
                                        .Padding(kSmallGap)
                                        .Bind(parts.members))
                           .Named("List")
                           .FillWidth()
                           .FillHeight();
  // One row and one spacing high. It stands below the list in the same column, and the list fills
  // what is left, so showing it shortens the list.
  const Element gap =
      Element().Named("EmptyMember").FillWidth().Height(kRowHeight + kSmallGap).Hidden().Bind(parts.gap);
  return Group("Board", Column(0, list, gap).Stretch(),
               Widget<LeaderBoardMemberUI>()
                   .Named("User")
                   .Anchor(kBottom, 0, kSmallGap / 2)
                   .StretchWidth(kSmallGap, kSmallGap)
                   .Bind(parts.user));
}

Element Layout(LeaderBoardPopupUI& popup) {
  // Members and EmptyMember have the same type, so swapping them here would still compile; the
  // order must be that of BoardParts.
  const Element well =
      PinnedBoard({popup.Rows, popup.Members, popup.EmptyMember, popup.User})
          .Children(
              Caption(kLead, "LeaderBoardEmpty").Named("Empty").CenterAt(kCenter).Hidden().Bind(popup.Empty))
          .FillWidth()
          .Height(kListHeight)
          .Background(kWell);
  return Dialog("LeaderBoardPopupUI", kWidth, "LeaderBoardTitle", [&popup] { popup.Close(); })
      .Children(Row(kGap, Tabs(popup), Spacer(), Countdown(popup)).FillWidth(), well);
}

}  // namespace screens
