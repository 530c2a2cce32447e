#include "events/league/league_rows.h"
#include "events/league/league_views.h"
#include "events/prizes/prizes_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/tabs.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr int kTierViews = 3;
constexpr float kInfoWidth = 880;
constexpr float kContentHeight = 410;
/// Every tier's card is as large as the others, whatever marks it carries.
constexpr engine::Vec2 kTierCard{180, 250};
constexpr float kConnector = 110;
constexpr float kMark = 32;
constexpr TextStyle kRibbonText = Strong(20, kInk);
/// The prizes tab is a table, a row for each tier and a cell for each rank, all in sight at once.
constexpr float kPrizeTier = 150;
constexpr float kPrizeLogo = 56;
constexpr float kPrizeIcon = 28;
constexpr TextStyle kRankNumber = Display(26, kGold);
/// The rules page: a row for each of the five lines the longest rules text has.
constexpr int kRuleRows = 5;
constexpr float kRuleRow = 54;
constexpr float kRuleBadge = 42;
constexpr float kRuleIcon = 26;
constexpr BoxStyle kRuleBadgeStyle{.fill = kInk.WithAlpha(0.55f), .radius = kRound};
/// Six steps and the ladder's side margins fit the league menu's side.
constexpr float kStepWidth = 66;
/// Four whole rows of the last league with the list's margins, and the band of the user's pinned row: the
/// popup is then as large as the league popup from which it opens, and covers it whole.
constexpr int kLastLeagueRows = 4;
constexpr float kLastLeagueList =
    kLastLeagueRows * kLeagueRowHeight + (kLastLeagueRows - 1) * kSmallGap + 4 * kSmallGap + kGap + kTouch;

}  // namespace

Element Layout(LeagueLevelUI& view) {
  // Reached tiers carry a tick, those above a lock: a mark that says something, never an empty pill.
  const Element mark =
      Group("Mark", Icon("icon/lock-key-fill", kMark).Named("Circle").Tint(kFaint).Bind(view.Circle),
            Row(0, Icon("icon/check-bold", kMark - 10))
                .Named("CircleReached")
                .Size(kMark)
                .Background(kGreenCard)
                .Hidden()
                .Bind(view.CircleReached))
          .Size(kMark);
  const Element line = Group("Connector", Panel(kTrack).Named("Line").Stretch().Bind(view.Line),
                             Panel(kGreenBar).Named("LineReached").Stretch().Hidden().Bind(view.LineReached))
                           .Size(kConnector, 8);
  // The user's own tier is framed and ribboned over its card, so that it stands level with the others.
  const Element user_mark = Group("UserMark", Panel(kSelection).Named("Frame").Stretch({-4, -4, -4, -4}),
                                  Row(0, Caption(kRibbonText, "YouAreHere"))
                                      .Named("Ribbon")
                                      .Padding({kGap, 2})
                                      .Background(kGoldCard)
                                      .CenterAt(kTop))
                                .Stretch()
                                .Hidden()
                                .Bind(view.UserMark);
  return Row(0,
             Column(kSmallGap, Picture().Named("LeagueLogo").Size(120).Bind(view.LeagueLogo),
                    Label(kHeading).Named("LeagueName").Bind(view.LeagueName), mark)
                 .Named("Tier")
                 .Size(kTierCard.x, kTierCard.y)
                 .Background(kCard)
                 .Children(user_mark)
                 .Bind(view.Background),
             line)
      .Named("LeagueLevelUI");
}

Element Layout(LeaguePrizeUI& view) {
  // One tier a row of the table, its badge and name at the reading edge and then a cell for each rank.
  const Element tier = Row(6, Picture().Named("LeagueLogo").Size(kPrizeLogo).Bind(view.LeagueLogo),
                           Column(0, Label(kSubheading).Named("LeagueName").Bind(view.LeagueName),
                                  Label(kCaption).Named("LeagueType").Bind(view.LeagueType)))
                           .Named("Tier")
                           .Justify(Alignment::Start)
                           .Width(kPrizeTier);
  return Row(kSmallGap, tier,
             Row(kSmallGap, Widget<LeaguePrizeItemUI>(kPrizeIcon, true).Bind(view.LeaguePrizeItemCollection))
                 .Named("Items")
                 .FillWidth()
                 .Bind(view.Items))
      .Named("LeaguePrizeUI")
      .Padding({kSmallGap, kSmallGap})
      .FillWidth()
      .Background(kCard)
      .Hidden();
}

Element Layout(LeaguePrizeItemUI& view, float icon, bool cell) {
  if (cell)
    return Row(6, Label(kRankNumber).Named("Rank").Bind(view.Rank),
               Widget<PrizesUI>(false, icon, true).Bind(view.Prizes).FillWidth())
        .Named("LeaguePrizeItemUI")
        .FillWidth()
        // The cells of a tier stand as high as its tallest, however many prizes each holds.
        .FillHeight()
        .Padding({kSmallGap, 4})
        .Background(kWell);
  // The row's prizes spread over its width, rather than leaving its far half empty.
  return Row(kGap, Label(kNumber).Named("Rank").Width(40).Bind(view.Rank),
             Widget<PrizesUI>(false, icon)
                 .Justify(Alignment::SpaceBetween)
                 .FillWidth()
                 .Padding({kGap, 0})
                 .Bind(view.Prizes))
      .Named("LeaguePrizeItemUI")
      .FillWidth()
      .Padding({kGap, 4})
      .Background(kWell);
}

Element Layout(LeagueInfoPopupUI& popup) {
  Element tiers = Row(0).Named("Overview");
  Element prizes = Column(kSmallGap).Named("PrizesContent").Bind(popup.PrizesContent);
  for (int i = 0; i < kTierViews; ++i) {
    tiers = tiers.Children(
        Widget<LeagueLevelUI>().Named("Tier" + std::to_string(i)).Bind(popup.LeagueLevelCollection));
    prizes = prizes.Children(
        Widget<LeaguePrizeUI>().Named("Tier" + std::to_string(i)).Bind(popup.LeaguePrizeCollection));
  }
  // A row for each rule, its icon in a round badge on the right.
  Element rules = Column(kSmallGap, Label(kHeading).Named("RulesTitle").Bind(popup.RulesTitle),
                         Label(kBody).Named("RulesText").Hidden().Bind(popup.RulesText));
  for (int i = 0; i < kRuleRows; ++i) {
    rules = rules.Children(Row(kGap,
                               Group("Badge", Icon("", kRuleIcon).Bind(popup.RuleIcons))
                                   .Size(kRuleBadge)
                                   .Background(kRuleBadgeStyle),
                               Paragraph(kBody).Named("Text").Align(TextAlign::Right).Bind(popup.RuleTexts))
                               .Named("Rule" + std::to_string(i))
                               .FillWidth()
                               .Height(kRuleRow)
                               .Padding({kGap, 0})
                               .Background(kWell)
                               .Hidden()
                               .Bind(popup.RuleRows));
  }
  const Element contents =
      Group("Contents", ScrollColumn(prizes).Named("Prizes").Stretch().Clip().Bind(popup.Prizes),
            tiers.Bind(popup.Overview).Hidden(),
            rules.Named("Rules").Stretch().Padding({kGap, 4}).Hidden().Bind(popup.Rules))
          .FillWidth()
          .Height(kContentHeight);
  return Dialog("LeagueInfoPopupUI", kInfoWidth, Label(kTitle).Named("Title").Bind(popup.Title))
      .Children(CloseButton().OnClick(popup, &LeagueInfoPopupUI::Close),
                Widget<TabGroupUI>(Row(kSmallGap, Tab("PrizesTab", "LeaguePrizes", "icon/gift-fill"),
                                       Tab("OverviewTab", "LeagueOverview", "icon/trophy-fill"),
                                       Tab("RulesTab", "LeagueRules", "icon/info-fill")))
                    .Named("Tabs")
                    .Bind(popup.TabGroup),
                contents);
}

Element Layout(LastLeaguePopupUI& popup) {
  const Element rows = Column(kSmallGap, Widget<LeagueMemberUI>().Named("Member"))
                           .Named("Members")
                           .Padding({kSmallGap, kSmallGap})
                           .Bind(popup.Members);
  const Element markers =
      Group("Markers",
            Panel(kGreenCard).Named("Promotion").FillWidth().Height(6).Hidden().Bind(popup.Promotion),
            Panel(kRedCard).Named("Relegation").FillWidth().Height(6).Hidden().Bind(popup.Relegation))
          .Hidden();
  return Dialog("LastLeaguePopupUI", 860, Label(kTitle).Named("Title").Bind(popup.Title))
      .Children(CloseButton().OnClick(popup, &LastLeaguePopupUI::Close),
                Widget<LeagueInfoUI>().Bind(popup.LeagueInfo),
                Group("Table", ScrollColumn(rows).Named("List").Stretch(kSmallGap).Clip(), markers,
                      Picture("icon/spinner-gap-bold").Named("Loading").Size(64).Bind(popup.Loading),
                      Widget<LeagueMemberUI>()
                          .Named("UserMember")
                          .Anchor(kBottom, 0, kSmallGap)
                          .StretchWidth(2 * kSmallGap, 2 * kSmallGap)
                          .Hidden()
                          .Bind(popup.UserMember))
                    .FillWidth()
                    .Height(kLastLeagueList)
                    .Background(kWell));
}

Element Layout(MissionPrizeUI& view) {
  // The line runs from this step's middle to the next one's, on the left, so that the segments join the
  // points under them; the last step keeps the line's room, so that its tile stands level with the others.
  const Element line = Group("LineRoom", Group("LineHolder", Panel(kTrack).Named("Track").Stretch(),
                                               Panel(kGoldBar).Named("Line").Stretch().Bind(view.Line))
                                             .Size(kStepWidth, 8)
                                             .Anchor(kCenter, -kStepWidth / 2, 0)
                                             .Bind(view.LineHolder))
                           .Size(kStepWidth, 8);
  const Element prize = ButtonFace("Prize", kCard)
                            .Children(Widget<SinglePrizeUi>(34.0f).Bind(view.prizeui))
                            .Size(kStepWidth - 4, 80)
                            .OnClick(view, &MissionPrizeUI::TakePrize)
                            .Bind(view.Prize);
  return Column(4,
                Group("PrizeHolder",
                      Row(0, Icon("icon/check-bold", 30).Tint(kInk))
                          .Named("Taken")
                          .Size(44)
                          .Background(kGreenCard)
                          .Anchor(kCenter)
                          .Hidden()
                          .Bind(view.Taken),
                      prize, Panel(kSelection).Named("Reached").Stretch().Hidden().Bind(view.Reached),
                      Icon("icon/gift-fill", 22).Named("Lock").Anchor(kTopLeft).Hidden().Bind(view.Lock))
                    .Size(kStepWidth, 84),
                Label(kCaptionStrong).Named("Point").Bind(view.Point), line)
      .Named("MissionPrizeUI")
      .Width(kStepWidth);
}

Element Layout(LeagueMissionPopupUI& ladder) {
  return Column(kSmallGap, Caption(kSubheading, "LeagueMissions").Named("Heading").Bind(ladder.Heading),
                Row(0, Widget<MissionPrizeUI>().Named("Step").Bind(ladder.MissionPrizeCollection))
                    .Named("Steps")
                    .Bind(ladder.Steps))
      .Named("LeagueMissionPopupUI")
      // As wide as the panels under it, whatever the number of its steps.
      .FillWidth()
      .Padding({kGap, kSmallGap})
      .Background(kWell)
      .Hidden();
}

}  // namespace screens
