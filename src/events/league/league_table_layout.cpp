#include "engine/ui/controls/scroll_view.h"
#include "events/league/league_rows.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_menu.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kRowHeight = 64;
constexpr float kSideWidth = 430;
constexpr float kPopupWidth = 860;
/// Four whole rows in the list's window, whose frame is a gap inside the holder; the dialog then leaves room
/// over its title's tab at the screen's top.
constexpr float kPopupListHeight = 4 * kRowHeight + 7 * kSmallGap;
/// As many as the side leaves room for under the missions.
constexpr int kTopPrizes = 2;
/// The buttons beside the tabs stand as tall as the tabs.
constexpr engine::Vec2 kMissionsButton{230, 64};

Element Tabs(LeagueTable& table) {
  return Widget<TabGroupUI>(Row(kSmallGap, Tab("Daily", "DailyLeague"), Tab("Weekly", "WeeklyLeague"),
                                Tab("Cup", "MonthlyLeague")))
      .Named("Tabs")
      .Bind(table.TabGroup);
}

/// A line between two rows, with its caption.
Element Marker(std::string name, const BoxStyle& style, const std::string& icon, ui::Text** caption) {
  Element text = Label(kCaptionStrong).Named("Caption");
  if (caption) text = text.Bind(*caption);
  return Row(kSmallGap, Icon(icon, 22), text)
      .Named(std::move(name))
      .Padding({kGap, 2})
      .FillWidth()
      .Height(30)
      .Background(style)
      .Hidden();
}

/// The ranked rows, the line markers, and the pinned row of the user at the foot. While the pinned row shows,
/// the list's window ends above it (`FitListToPinned`), so the spacer at the list's end needs no height.
Element List(LeagueTable& table, ui::Text** promotion, ui::Text** relegation) {
  const Element rows =
      Column(kSmallGap, Widget<LeagueMemberUI>().Named("Member"),
             Element().Named("EmptyMember").FillWidth().Height(0).Hidden().Bind(table.EmptyMember))
          .Named("Members")
          .Padding({kSmallGap, kSmallGap})
          .With<ContentControllerUI>()
          .Bind(table.Members)
          .Bind(table.MembersContent);
  const Element markers =
      Group("Markers",
            Marker("Promotion", kGreenCard, "icon/arrow-fat-up-fill", promotion).Bind(table.Promotion),
            Marker("Relegation", kRedCard, "icon/arrow-fat-down-fill", relegation).Bind(table.Relegation),
            Marker("LeagueProgress", kQuiet, "icon/users-three-fill", nullptr).Bind(table.LeagueProgress))
          .Hidden();
  return Group("Table", ScrollColumn(rows).Named("List").Stretch(kSmallGap).Clip().Bind(table.MembersScroll),
               markers,
               Widget<LeagueMemberUI>()
                   .Named("UserMember")
                   .Anchor(kBottom, 0, kSmallGap)
                   .StretchWidth(2 * kSmallGap, 2 * kSmallGap)
                   .Hidden()
                   .Bind(table.UserMember),
               Picture("icon/spinner-gap-bold").Named("Loading").Size(64).Bind(table.Loading))
      .Fill()
      .Background(kWell);
}

}  // namespace

Element Layout(LeagueMenu& menu) {
  // The side's boxes stand on the play button, whatever room is left above them: the cup ranking, which has
  // no prize box, leaves no hole between its missions and the button.
  const Element side =
      Column(kGap, Spacer(), Widget<LeagueInfoUI>().Bind(menu.LeagueInfo),
             Widget<LeagueMissionPopupUI>().Bind(menu.Mission), Widget<BoosterLabel>().Bind(menu.booster),
             Passage(kCaption, "LeagueRulesShort").Named("Rules").Hidden().Bind(menu.Rules),
             Widget<ChallengeRankPrizeBoxUI>(kTopPrizes).Bind(menu.PrizeBoxUI),
             Row(kGap,
                 TextButton("LastResult", kSecondary, "LastResult", "icon/clock-counter-clockwise-bold")
                     .Width(kSideWidth - kButtonWidth - kGap)
                     .OnClick(menu, &LeagueMenu::GetLastResult)
                     .Hidden()
                     .Bind(menu.LastResult),
                 Group("PlayHolder",
                       TextButton("Play", kPrimary, "PlayLeague", "icon/play-fill")
                           .Width(kButtonWidth)
                           .OnClick(menu, &LeagueMenu::GoToPrematch)
                           .Bind(menu.PlayButtonText),
                       Widget<AlarmUI>().Named("Alarm").Bind(menu.Alarm))
                     .Size(kButtonWidth, kTouch)))
          .Named("Side")
          .Width(kSideWidth)
          .FillHeight();
  return Page(
             "LeagueMenu", "", [&menu] { menu.Close(); },
             Row(kGap,
                 TextButton("Missions", kSecondary, "ShownLeagueMissions", "icon/target-bold")
                     .Size(kMissionsButton.x, kMissionsButton.y)
                     .OnClick(menu, &LeagueMenu::ShowMissions)
                     .Hidden()
                     .Bind(menu.MissionsButton),
                 IconButton("LastLeague", kSecondary, "icon/list-numbers-bold")
                     .Size(kMissionsButton.y)
                     .OnClick(menu, &LeagueMenu::ShowLastLeaguePopup)
                     .Hidden()
                     .Bind(menu.LastLeagueButton),
                 InfoButton().OnClick([&menu] { menu.ShowLeagueInfoPopup(1); }).Bind(menu.InfoButton),
                 Tabs(menu), FeedbackButton(model::Categories::League)),
             Row(kWideGap, side, List(menu, &menu.PromotionCaption, &menu.RelegationCaption)).Named("Body"))
      .Children(Panel(kShade).Named("Dim").Stretch().BlocksPointer().Hidden().Bind(menu.Dim));
}

Element Layout(LeaguePopupUI& popup) {
  return Dialog("LeaguePopupUI", kPopupWidth, Label(kTitle).Named("Title").Bind(popup.Title))
      .Children(
          CloseButton().OnClick(popup, &LeaguePopupUI::Close), Tabs(popup).Hidden(),
          Row(kWideGap, Widget<LeagueInfoUI>().Bind(popup.LeagueInfo),
              InfoButton().OnClick(popup, &LeaguePopupUI::ShowLeagueInfoPopup).Bind(popup.InfoButton)),
          Group("ListHolder", List(popup, nullptr, nullptr).Stretch()).FillWidth().Height(kPopupListHeight),
          Row(kGap,
              TextButton("LastResult", kSecondary, "LastResult", "icon/clock-counter-clockwise-bold")
                  .OnClick(popup, &LeaguePopupUI::ShowLastLeaguePopup)
                  .Hidden()
                  .Bind(popup.LastResult),
              TextButton("Ok", kPrimary, "Ok", "icon/check-bold")
                  .Width(kButtonWidth)
                  .OnClick(popup, &LeaguePopupUI::Close)));
}

Element Layout(BoosterLabel& label) {
  return Row(kSmallGap, Picture().Named("Icon").Size(44).Bind(label.ico),
             Column(0, Label(kBodyStrong).Named("Name").Bind(label.nam),
                    Label(kCountdown).Named("Timer").Bind(label.timer)))
      .Named("BoosterLabel")
      .Padding({kGap, 6})
      .Background(kGlass)
      .Hidden();
}

}  // namespace screens
