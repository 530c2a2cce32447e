#include "engine/ui/graphics/text.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_menu.h"
#include "events/prizes/prizes_ui.h"
#include "events/quests/quest_ui.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kRankBoxWidth = 430;
constexpr float kRankSlotHeight = 62;
/// The prizes over their track, and no more: the quests above take what is left of the height.
constexpr float kPointBoxHeight = 222;
/// As wide as the room between two neighbouring marks on a 16:9 screen allows, and no wider than the room
/// left of the last mark at the bar's far end.
constexpr float kPrizeItem = 128;
/// The prize's picture and number beside it over the points it needs, with room above and below.
constexpr float kPrizeFaceHeight = 104;
constexpr float kPrizePicture = 52;
constexpr TextStyle kThreshold = Display(24);
constexpr float kClaimHeight = 44;
/// White, for the code to colour by the prize's state.
constexpr BoxStyle kPrizeFace{.fill = kWhite, .radius = 16, .bevel = 4, .bevel_color = kInk};
/// The bar's start, on the right, leaves room for the star the points fly to; its far end is as far in as
/// half a prize and the box's padding, so that the prize at the end keeps clear of the box's edge.
constexpr float kBarInset = 70;
constexpr float kBarFarInset = kPrizeItem / 2 + kGap;
/// The count of points on the bar: Persian figures stand half as tall as the text's size.
constexpr TextStyle kBarCount = Display(30);
/// How far the track and the gap above it reach up from the box's lower edge.
constexpr float kTrackReach = 62;
constexpr float kTrackFoot = 16;
/// The star that the earned points fly to, in the room right of the bar.
constexpr float kPointStar = 40;
/// The prizes stand this far in from the box's top edge.
constexpr float kPrizesInset = kSmallGap;
/// A cup's result: its prizes at a reward's size, the numbers beneath them drawn as large in proportion.
constexpr float kResultPrizeIcon = 72;
constexpr float kResultPrizeScale = 1.5f;
constexpr float kResultPrizeHeight = 240;
constexpr float kResultRays = 400;
constexpr float kLeaguePrizeIcon = 30;

Element Countdown(ChallengeLeaderBoardBoxUI& box) {
  return Row(kSmallGap, Icon("icon/timer-fill", 28), Label(kCaption).Named("TimerText").Bind(box.TimerText),
             Label(kCountdown).Named("Timer").Bind(box.Timer))
      .Named("Countdown")
      .Padding({kGap, 6})
      .Background(kPill);
}

}  // namespace

Element Layout(ChallengeLeaderBoardBoxUI& box) {
  const Element board =
      PinnedBoard({box.Rows, box.Members, box.EmptyMember, box.User}).Fill().Background(kWell);
  return Column(kSmallGap, Row(0, Spacer(), Countdown(box)).FillWidth(), board)
      .Named("ChallengeLeaderBoardBoxUI")
      .Fill();
}

Element Layout(ChallengePrizeItemUI& item) {
  // The disc is drawn under the number, not over it; it stands at the row's start, as the ranks of the
  // standings do.
  const Element rank = Group("RankPlace", Label(kNumber).Named("Rank").Stretch().Bind(item.RankText))
                           .Size(44)
                           .Background(kPill);
  // The prizes share the rest of the row, each number beside its picture.
  const Element prizes = Widget<PrizesUI>(false, 44.0f, PrizesForm::Beside)
                             .FillWidth()
                             .Justify(Alignment::Center)
                             .Bind(item.Prizes);
  return Row(kGap, rank, prizes)
      .Named("ChallengePrizeItemUI")
      .Justify(Alignment::Start)
      .Padding({kGap, 0})
      .FillWidth()
      .Height(kRankSlotHeight)
      .Background(kCard)
      .Hidden();
}

Element Layout(ChallengeRankPrizeBoxUI& box) {
  std::vector<Element> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(Widget<ChallengePrizeItemUI>().Bind(box.Slots));
  return Column(kSmallGap, Caption(kHeading, "ChallengePrizes"),
                Column(kSmallGap).Children(slots).Named("Prizes").FillWidth().Bind(box.Prizes))
      .Named("ChallengeRankPrizeBoxUI")
      .Justify(Alignment::Start)
      .Padding(kGap)
      .Width(kRankBoxWidth)
      .FillHeight()
      .Background(kWell);
}

Element Layout(ChallengeRankPrizeBoxUI& box, int items) {
  std::vector<Element> rows;
  for (int i = 0; i < items; ++i)
    rows.push_back(Widget<LeaguePrizeItemUI>(kLeaguePrizeIcon).Hidden().Bind(box.LeagueItems));
  // Beside the table the rank numbers say what the rows are; the side has no room for a heading.
  return Column(kSmallGap, Column(kSmallGap).Children(rows).Named("Prizes").FillWidth().Bind(box.Prizes))
      .Named("PrizeBoxUI")
      .Justify(Alignment::Start)
      .Padding(kSmallGap)
      .FillWidth()
      .Background(kGlass)
      .Hidden();
}

Element Layout(CarnivalPrizeItemUI& item) {
  const Element face = Column(4, Widget<PrizesUI>(false, kPrizePicture, PrizesForm::Beside).Bind(item.Prizes),
                              Row(4, Icon("points/StarsPoint", 28),
                                  Label(kThreshold).Named("TargetAmount").Bind(item.TargetAmount)))
                           .Padding({kSmallGap, 6, kSmallGap, 10})
                           .Size(kPrizeItem, kPrizeFaceHeight)
                           .Background(kPrizeFace)
                           .Bind(item.Image);
  static_assert(kPrizeFaceHeight + 4 + kClaimHeight <= kPointBoxHeight - kTrackReach - kPrizesInset);
  return Column(4, face,
                TextButton("ClaimButton", kPrimary, "ChallengeClaim")
                    .Width(kPrizeItem)
                    .Height(kClaimHeight)
                    .OnClick(item, &CarnivalPrizeItemUI::TakePrize)
                    .Bind(item.ClaimButton))
      .Named("CarnivalPrizeItemUI")
      .Anchor(kTop, 0, 0);
}

Element Layout(ChallengeSlicerUI& /*slicer*/) {
  return Panel(kFlat).Named("Slicer").Size(4, 34).Anchor(kCenter).Opacity(0.7f);
}

Element Layout(ChallengePointPrizeBoxUI& box) {
  const Element track =
      Group("Track",
            Widget<ProgressBarUI>()
                .Named("ProgressBar")
                .Height(34)
                .Anchor(kLeft)
                .StretchWidth()
                .Bind(box.ProgressBar)
                .Do([](engine::Node& bar) {
                  if (ui::Text* count = bar.Get<ProgressBarUI>()->AmountText) count->SetStyle(kBarCount);
                }),
            Group("Slicers", Widget<ChallengeSlicerUI>().Bind(box.SlicerMarks)).Stretch().Bind(box.Slicers))
          .Height(34)
          .Anchor(kBottom, 0, kTrackFoot)
          .StretchWidth(kBarFarInset, kBarInset);
  const Element prizes = Group("Prizes", Widget<CarnivalPrizeItemUI>().Bind(box.Items))
                             .Anchor(kTop, 0, -kPrizesInset)
                             .StretchWidth(kBarFarInset, kBarInset)
                             .Height(kPointBoxHeight - kTrackReach - kPrizesInset)
                             .Bind(box.Prizes);
  return Group("ChallengePointPrizeBoxUI", prizes, track)
      .FillWidth()
      .Height(kPointBoxHeight)
      .Background(kWell);
}

Element Layout(ChallengeMenu& menu) {
  const Element bar =
      Row(kSmallGap,
          IconButton("Calendar", kSecondary, "menu/Calendar")
              .Size(72)
              .OnClick(menu, &ChallengeMenu::ShowCalendar),
          IconButton("Info", kSecondary, "icon/info-fill").Size(72).OnClick(menu, &ChallengeMenu::ShowInfo),
          FeedbackButton(model::Categories::Challenge));
  const Element texts =
      Column(2, Label(kLead).Named("ShortDescription").Bind(menu.ShortDescription),
             Paragraph(kBody).Named("LongDescription").FillWidth().Hidden().Bind(menu.LongDescription))
          .FillWidth();
  const Element quest_box = Group("ChallengeQuestBox", Widget<ChallengeQuestBoxUI>())
                                .Fill()
                                .Background(kWell)
                                .Hidden()
                                .Bind(menu.ChallengeQuestBox);
  const Element boxes =
      Row(kGap, Widget<ChallengeLeaderBoardBoxUI>().Hidden().Bind(menu.ChallengeLeaderBoardBox), quest_box,
          Widget<ChallengeRankPrizeBoxUI>().Hidden().Bind(menu.ChallengeRankPrizeBox))
          .Fill();
  // Earned points fly to the star at the start of the point bar, beside the count they add to.
  const Element points =
      Icon("points/StarsPoint", kPointStar)
          .Named("CPointIconPosition")
          .Anchor(kBottomRight, -(kBarInset - kPointStar) / 2, kTrackFoot + (34 - kPointStar) / 2)
          .Bind(menu.CPointIconPosition);
  // The carnival's countdown, on the description's line: its days below get the box's whole height.
  const Element carnival_time =
      Row(kSmallGap, Caption(kSubheading, "RemainingTime"),
          Pill("icon/timer-fill", kCountdown).Named("Timer").Bind(menu.CarnivalTimer))
          .Named("CarnivalTime")
          .Hidden()
          .Bind(menu.CarnivalTime);
  const Element content =
      Column(kSmallGap, Row(kGap, texts, carnival_time).FillWidth(), boxes,
             Widget<ChallengePointPrizeBoxUI>().Children(points).Hidden().Bind(menu.ChallengePointPrizeBox));
  return Page(
      "ChallengeMenu", "", [&menu] { menu.Close(); }, bar, content);
}

Element Layout(ChallengeResultUI& result) {
  const Element rank =
      Row(kGap, Icon("icon/trophy-fill", 44), Label(kHeading).Named("UserRankText").Bind(result.UserRankText),
          Spacer(), Label(kNumber).Named("UserPoint").Bind(result.UserPoint))
          .Named("RankPanel")
          .FillWidth()
          .Padding({kGap, kSmallGap})
          .Background(kGoldCard);
  const Element champion =
      Row(kGap, Icon("menu/Crown", 40), Label(kBodyStrong).Named("ChampionText").Bind(result.ChampionText),
          Spacer(), Label(kNumber).Named("ChampionPoint").Bind(result.ChampionPoint))
          .Named("ChampionPanel")
          .FillWidth()
          .Padding({kGap, kSmallGap})
          .Background(kCard)
          .Bind(result.ChampionPanel);
  std::vector<Element> pictures;
  for (int k = 1; k <= 4; ++k)
    pictures.push_back(Picture().Named("Prize" + std::to_string(k)).Size(130).Bind(result.PrizeImages));
  // The prizes are what the panel is about: large, in the middle, on their light, with the twinkles over
  // them rather than over the dim around the panel.
  const Element prizes =
      Group("PrizeArea", Rays(kResultRays).Opacity(0.5f),
            Row(kGap).Children(pictures).Named("PrizePanel").CenterAt(kCenter).Bind(result.PrizePanel),
            Widget<PrizesUI>(false, kResultPrizeIcon)
                .Named("Prizes")
                .Scaled(kResultPrizeScale)
                .CenterAt(kCenter)
                .Bind(result.Prizes),
            Sparkles().Named("WinParticle"))
          .FillWidth()
          .Height(kResultPrizeHeight);
  const Element panel =
      Column(kGap, TitleRibbon(Label(kTitle).Named("Title").Bind(result.Title)), rank, champion, prizes,
             TextButton("Take", kPrimary, "ChallengeResultContinue", "icon/gift-fill")
                 .Width(kButtonWidth + 40)
                 .OnClick(result, &ChallengeResultUI::Click))
          .Named("Panel")
          .Padding({32, 56, 32, 34})
          .Width(720)
          .Background(kPanel)
          .CenterAt(kCenter);
  return Layer("ChallengeResultUI", Panel(kShade).Stretch().BlocksPointer(), panel).Hidden();
}

}  // namespace screens
