#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "shell/avatar/ui_player.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/home_menu.h"
#include "shell/home/left_sidebar_ui.h"
#include "shell/home/offer_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr engine::Vec2 kTile{116, 110};
constexpr float kTileIcon = 66;
constexpr engine::Vec2 kStartButton{320, 112};
/// The testers' panel stands just above the start button.
constexpr float kTestPanelBottom = theme::kMargin + kStartButton.y + theme::kSmallGap;
/// The podium of the backdrop: its top stands this high above the screen's lower edge.
constexpr float kPodiumTop = 100;
/// Small enough that the player's head stays clear of the challenge texts above it.
constexpr engine::Vec2 kAvatar{264, 388};
/// The middle of each icon column from its side of the screen: clear of the basket's help mark and of the
/// start button at 16:9, and at the same distance from them on wider screens, where the player gains room.
constexpr float kColumnFromSide = 420;
/// Below the middle: the first icon's badge stays under the challenge texts.
constexpr float kColumnsDown = 114;
/// Room for the texts under each challenge button.
constexpr float kChallengesApart = 130;
constexpr float kChallengeFace = 84;
/// The challenge buttons hang below the header's band with room for the badge that pokes out of their corner.
constexpr float kChallengesDown = kTopBarHeight + 18 + kChallengeFace / 2;
/// The board of the second layout, from the screen's left and lower edges: clear of the side bar and above
/// the team's name plate.
constexpr float kBoardFromLeft = 118;
constexpr float kBoardUp = 120;

Element Tile(std::string name, const BoxStyle& style, const std::string& sprite, const std::string& key,
             HomeMenu& home, void (HomeMenu::*action)()) {
  return Column(0, Icon(sprite, kTileIcon), Caption(kTag, key))
      .Named(std::move(name))
      .Padding({0, 4, 0, style.bevel + 2})
      .Size(kTile.x, kTile.y)
      .Background(style)
      .OnClick(home, action);
}

Element MyTeam(HomeMenu& home) {
  return Tile("MyTeam", kSecondary, "menu/Lineup", "Lineup", home, &HomeMenu::GoToLineUpMenu)
      // Shown while a player of the team can level up.
      .Children(Widget<AlarmUI>(AlarmType::LevelUp).Named("alarm"));
}
Element Club(HomeMenu& home) {
  return Tile("Club", kSecondary, "menu/Club", "Club", home, &HomeMenu::GoToClub);
}
Element Shop(HomeMenu& home) {
  return Tile("Shop", kSpecial, "menu/Shop", "Shop", home, &HomeMenu::GoToShopMenu);
}
Element League(HomeMenu& home) {
  return Tile("League", kSecondary, "menu/League", "League", home, &HomeMenu::GoToLeague);
}
Element Leaderboard(HomeMenu& home) {
  return Tile("Leaderboard", kSecondary, "menu/Leaderboard", "Leaderboard", home, &HomeMenu::GoToLeaderBoard);
}
Element Profile(HomeMenu& home) {
  return Tile("Profile", kSecondary, "menu/Profile", "Profile", home, &HomeMenu::GoToProfile);
}

/// Switched on by the live-operations calendar, which gives each slot its event and the event's picture.
Element Challenges() {
  const Element slot = IconButton("Challenge", kSpecial, "menu/Challenge").Size(kChallengeFace).Hidden();
  return Row(kChallengesApart, slot, slot).Named("Challenges").CenterAt(kTop, 0, -kChallengesDown);
}

/// The icons on both sides of the avatar.
Element Menus1(HomeMenu& home) {
  return Layer("Menus1",
               Column(kGap, MyTeam(home), Club(home), Shop(home))
                   .CenterAt(kRight, -kColumnFromSide, -kColumnsDown),
               Column(kGap, League(home), Leaderboard(home), Profile(home))
                   .CenterAt(kLeft, kColumnFromSide, -kColumnsDown),
               Challenges())
      .Bind(home.Menus1);
}

/// The icons on a board in the lower left.
Element Menus2(HomeMenu& home) {
  const Element board =
      // Wide apart across, for the badge on a corner of the team's tile.
      Grid(kTile, {kWideGap, kSmallGap}, 3)
          .Children(MyTeam(home), Club(home), Shop(home), League(home), Leaderboard(home), Profile(home))
          .Named("Board")
          .Size(3 * kTile.x + 2 * kWideGap, 2 * kTile.y + kSmallGap)
          .Anchor(kBottomLeft, kBoardFromLeft, kBoardUp);
  return Layer("Menus2", board, Challenges()).Bind(home.Menus2);
}

Element StartButton(HomeMenu& home) {
  const Element face =
      ButtonFace("Play", kPrimary)
          .Size(kStartButton.x, kStartButton.y)
          .Children(Icon("menu/Play", 76),
                    Caption(kBanner, "Play").Named("StartButtonText").Bind(home.StartButtonText))
          .OnClick(home, &HomeMenu::Play);
  return Pulsing(face, 0.03f).Anchor(kBottomRight, -kMargin, kMargin);
}

Element DailyLeague(HomeMenu& home) {
  return Row(kSmallGap, Icon("leagues/DailyBronze", 76).Named("LeagueLogo").Bind(home.LeagueLogo),
             Column(2, Caption(kSubheading, "DailyLeague"),
                    Pill("icon/timer-fill", kCountdown).Named("LeagueTimer").Bind(home.LeagueTimer)))
      .Named("LeagueButton")
      .Padding({kSmallGap, kSmallGap, kGap, 12})
      .Height(96)
      .Background(kPanel)
      .Anchor(kTopLeft, kMargin, -kTopBarHeight - 12)
      .OnClick(home, &HomeMenu::GoToLeague)
      .Hidden()
      .Bind(home.LeagueButton);
}

Element TeamPlate(HomeMenu& home) {
  return Row(kSmallGap, Picture().Named("Logo").Size(52).Bind(home.Logo),
             Label(kHeading).Named("TeamName").Bind(home.TeamName))
      .Named("TeamPlate")
      .Padding({kGap, 2, kWideGap, 2})
      .Height(60)
      .Background(kGlass)
      .Anchor(kBottom, 0, 14);
}

// For testers, in English with the digits as written; it fits, lines close together, between the offer
// above and the start button below.
Element TestPanel(HomeMenu& home) {
  const auto as_written = [](Text& text) { text.SetLiteral(true); };
  return Column(0, Label(kCaption).Named("TestButton").Bind(home.TestButton),
                Label(kCaption).Named("TimeScaleLabel").With<Text>(as_written).Bind(home.TimeScaleLabel))
      .Named("TestPanel")
      .Tagged(kTechnicalTag)
      .Padding({kGap, 4})
      .Background(kGlass)
      .Anchor(kBottomRight, -kMargin, kTestPanelBottom)
      .Hidden()
      .Bind(home.TestPanel);
}

/// Round, to sit inside the story ring.
BoxStyle StoryFace() {
  BoxStyle face = kSpecial;
  face.radius = kRound;
  return face;
}

}  // namespace

Element Layout(HomeMenu& home) {
  home.world().Provide<match::HomeWidgets>(home, &home);
  home.world().Provide<HomeLinks>(home, &home);
  const Element stage =
      Group("Stage", Rays(560, kTurquoise).Opacity(0.35f).CenterAt(kBottom, 0, kAvatar.y * 0.55f),
            Widget<UIPlayer>().Size(kAvatar.x, kAvatar.y).Anchor(kBottom).Bind(home.Avatar))
          .Size(kAvatar.x, kAvatar.y)
          .Anchor(kBottom, 0, kPodiumTop);
  const Element right =
      Column(kGap, Widget<BallBasketUI>().Bind(home.BallBasket), Widget<OfferUI>().Bind(home.Offer))
          .Named("RightColumn")
          .Anchor(kTopRight, -kMargin, -kTopBarHeight - 12);
  return Layer("HomeMenu", Backdrop("backgrounds/Home"), stage, TeamPlate(home), Menus1(home), Menus2(home),
               DailyLeague(home), right,
               IconButton("Story", StoryFace(), "menu/Story")
                   .Size(84)
                   .Anchor(kTopLeft, kMargin + 262, -kTopBarHeight - 14)
                   .Hidden()
                   .Bind(home.StoryButton),
               StartButton(home), TestPanel(home), Widget<LeftSidebarUI>().Bind(home.LeftSidebar))
      .Hidden();
}

}  // namespace screens
