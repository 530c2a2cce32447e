#include "engine/ui/elements.h"
#include "events/liveops/challenge_ui.h"
#include "match_view/match_end/challenges_popups_ui.h"
#include "match_view/match_end/match_end_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kSideWidth = 250;
constexpr float kCentreWidth = 520;
constexpr float kLogoSide = 112;
constexpr float kCardWidth = 150;
constexpr float kRewardIcon = 46;
constexpr float kBasketBarWidth = 170;
/// The challenge box hugs the screen's lower edge, clear of the board above it.
constexpr float kEdgeGap = 4;

Element Counter(std::string name, const std::string& sprite, Text*& text) {
  return Pill(sprite, kNumber).Named(std::move(name)).Bind(text);
}

Element Header(MatchEndHeader& header) {
  const Element ball = Row(kSmallGap, Icon("currency/Ball", 36),
                           Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar})
                               .Size(kBasketBarWidth, 30)
                               .Bind(header.Ball))
                           .Named("BallCounter")
                           .Padding({kGap, 5, 10, 5})
                           .Background(kPill);
  // In the home screen's order, from the right.
  return Row(kGap, ball, Counter("CupCounter", "currency/Cup", header.Cup),
             Counter("PointCounter", "currency/Point", header.Point),
             Counter("GemCounter", "currency/Gem", header.Gem),
             Counter("CoinCounter", "currency/Coin", header.Coin))
      .Named("Header")
      .Anchor(kTop, 0, -kGap);
}

Element BestPlayer(std::string name, BestPlayerCard& card) {
  return Column(kSmallGap, Caption(kCaptionStrong, "BestPlayer"),
                Widget<PlayerCardUI>(kCardWidth).Named("Card").Bind(card.Player))
      .Named(std::move(name))
      .Padding({kGap, kGap})
      .FillWidth()
      .Background(kCard)
      .Bind(card.Card);
}

Element Side(std::string name, Image*& logo, Text*& team, const Element& best) {
  return Column(kGap, Picture().Named("Logo").Size(kLogoSide).Bind(logo),
                Label(kHeading).Named("TeamName").Bind(team), best)
      .Named(std::move(name))
      .Width(kSideWidth);
}

/// The picture named "Image" beside the amount is where its icons take off.
Element Reward(std::string name, const std::string& sprite, Text*& amount) {
  return Row(kSmallGap, Picture(sprite).Named("Image").Size(kRewardIcon),
             Row(0, Label(kNumber).Named("Amount").Bind(amount)).Named("Value"))
      .Named(std::move(name))
      .Padding({kGap, 6})
      .Width(kCentreWidth / 2 - kGap)
      .Justify(Alignment::Start)
      .Background(kWell);
}

Element Ribbons(MatchEndUI& screen) {
  const Element won =
      Group("WinRibbon", Rays(300).Anchor(kCenter), TitleRibbon(Caption(kTitle, "YouWon")).Anchor(kCenter))
          .Size(kCentreWidth, 80)
          .Bind(screen.WinRibbon);
  const Element lost =
      Group("LoseRibbon",
            Row(0, Caption(kTitle, "YouLost")).Anchor(kCenter).Padding({kWideGap, 4}).Background(kRedCard))
          .Size(kCentreWidth, 80)
          .Bind(screen.LoseRibbon);
  return Group("Ribbons", won, lost).Size(kCentreWidth, 80);
}

Element DoubleButton(std::string name, const std::string& key, const std::string& sprite) {
  return ButtonFace(std::move(name), kSpecial)
      .Width(250)
      .Children(Icon("icon/film-strip-bold", 34), Caption(kSubheading, key), Icon(sprite, 34))
      .Hidden();
}

}  // namespace

Element Layout(MatchEndUI& screen) {
  const Element rewards = Column(kSmallGap,
                                 Row(kGap, Reward("CoinReward", "currency/Coin", screen.Coin),
                                     Reward("CupReward", "currency/Cup", screen.Cup)),
                                 Row(kGap, Reward("PointReward", "currency/Point", screen.Point),
                                     Reward("BallReward", "currency/Ball", screen.Ball)))
                              .Named("Rewards");
  const Element doubles = Row(kGap,
                              DoubleButton("DoubleCoinBtn", "DoubleCoin", "currency/Coin")
                                  .OnClick(screen, &MatchEndUI::DoubleCoinClick)
                                  .Bind(screen.DoubleCoinBtn),
                              DoubleButton("DoublePointBtn", "DoublePoint", "currency/Point")
                                  .OnClick(screen, &MatchEndUI::DoublePointClick)
                                  .Bind(screen.DoublePointBtn));
  const Element actions = Group("Actions",
                                TextButton("RewardBtn", kPrimary, "CollectReward", "icon/check-bold")
                                    .Width(300)
                                    .Anchor(kCenter)
                                    .OnClick(screen, &MatchEndUI::CollectReward)
                                    .Hidden()
                                    .Bind(screen.RewardBtn),
                                TextButton("BackBtn", kConfirm, "BackToMenu", "icon/house-bold")
                                    .Width(300)
                                    .Anchor(kCenter)
                                    .OnClick(screen, &MatchEndUI::GoToMenu)
                                    .Hidden()
                                    .Bind(screen.BackBtn),
                                TextButton("RetryBtn", kSecondary, "Retry", "icon/arrow-clockwise-bold")
                                    .Width(300)
                                    .Anchor(kCenter)
                                    .OnClick(screen, &MatchEndUI::CollectReward)
                                    .Hidden()
                                    .Bind(screen.RetryBtn))
                              .Size(300, kTouch);
  // Like the board, the row runs from the right: the home score stands on the home side.
  const Element result = Row(kGap, Label(kHero).Named("Home").Bind(screen.ResultHome),
                             Label(kHero).Named("Dash").With<Text>([](Text& dash) { dash.SetText("-"); }),
                             Label(kHero).Named("Away").Bind(screen.ResultAway))
                             .Named("Result");
  const Element centre = Column(kGap, Ribbons(screen), result, rewards, doubles, actions).Width(kCentreWidth);
  const Element board =
      Row(kWideGap,
          Side("Home", screen.TeamLogoHome, screen.TeamNameHome, BestPlayer("PlayerHome", screen.PlayerHome)),
          centre,
          Side("Away", screen.TeamLogoAway, screen.TeamNameAway, BestPlayer("PlayerAway", screen.PlayerAway)))
          .Named("Board")
          .Align(Alignment::Start)
          .Padding({kWideGap, kGap})
          .Background(kPanel)
          // Between the header and the challenge's box in the lower corner, clear of both at 16:9.
          .Anchor(kCenter, 0, 4);
  return Layer("MatchEndUI", Panel(kShade).Named("Shade").Stretch().BlocksPointer(), Header(screen.Header),
               board,
               Widget<ChallengeUI>(ChallengeUIForm::EndMatchBox)
                   .Anchor(kBottomRight, -kGap, kEdgeGap)
                   .Bind(screen.Challenge),
               Widget<ChallengesPopupsUI>().Bind(screen.Popups))
      .Hidden();
}

}  // namespace screens
