/*
 * Builds the pictures of the team panels and binds their widgets to the fields that the panels'
 * `Init` methods fill. Sizes and forms come in as parameters, since the profile popup and the
 * versus popup show the same panels differently. Fields that a form doesn't bind stay null. Cards
 * and stars are bound one after another into vectors, and their order there is the order in which
 * players and rating are dealt out.
 */
#include "engine/ui/graphics/image.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"
#include "squad/profile/profile_panels.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// Also the number of players a team needs before `ProfileCourtUI::Init` shows its cards.
constexpr int kCourtCards = 7;
// Each star stands for a fifth of the best rating, 99 / 5 = 19.8 points.
constexpr int kStars = 5;
constexpr float kStarSide = 34;
constexpr float kFullLogo = 124;
constexpr float kBannerLogo = 112;
constexpr float kStatIcon = 34;
constexpr float kTrophyLogo = 64;

/// A figure with its picture and what it counts, in a row.
Element Stat(const std::string& name, const std::string& key, const std::string& icon, Text*& figure) {
  // `figure` is a reference to the panel's own pointer, so binding it here sets the field in the
  // panel. The spacer pushes the figure to the far end of the row.
  return Row(kSmallGap, Icon(icon, kStatIcon), Caption(kBody, key), Spacer(),
             Label(kNumber).Named("Figure").Bind(figure))
      .Named(name)
      .Padding({kGap, 4})
      .FillWidth()
      .Height(48)
      .Background(kWell);
}

/// A league's trophy over its league's name and the count won, the name first as the row is read.
Element Trophy(const std::string& name, const std::string& logo, Text*& figure) {
  return Column(
             0, Picture(logo).Named("Logo").Size(kTrophyLogo),
             Row(kSmallGap, Caption(kCaption, name + "League"), Label(kNumber).Named("Figure").Bind(figure)))
      .Named(name);
}

}  // namespace

Element Layout(ProfileInfoUI& info, InfoForm form) {
  const Element logo = Picture().Named("Logo").Bind(info.Logo);
  // The banner binds neither trophies nor wins. Those pointers stay null, and
  // `ProfileInfoUI::Init` passes over them.
  if (form == InfoForm::Banner) {
    const Element figures = Row(kGap, Pill("currency/Xp").Named("Level").Bind(info.Level),
                                Pill("currency/Cup").Named("Cup").Bind(info.Cup));
    return Row(kGap, logo.Size(kBannerLogo),
               Column(kSmallGap, Label(kTitle).Named("TeamName").Width(300).Bind(info.TeamName), figures)
                   .Align(Alignment::End))
        .Named("ProfileInfoUI");
  }
  // The highest league first, as the row is read from the right.
  const Element trophies = Row(kWideGap, Trophy("Gold", "leagues/WeeklyGold", info.GoldLeague),
                               Trophy("Silver", "leagues/WeeklySilver", info.SilverLeague),
                               Trophy("Bronze", "leagues/WeeklyBronze", info.BronzeLeague))
                               .Named("Trophies");
  return Column(kSmallGap, logo.Size(kFullLogo),
                Label(kHeading).Named("TeamName").FillWidth().Bind(info.TeamName),
                Stat("Level", "ProfileLevelCaption", "currency/Xp", info.Level),
                Stat("Cup", "ProfileCups", "currency/Cup", info.Cup),
                Stat("WinCount", "ProfileWins", "emoji/sports-medal", info.WinCount),
                Stat("WinRate", "ProfileWinRate", "emoji/volleyball", info.WinRate), Gap(4), trophies)
      .Named("ProfileInfoUI");
}

Element Layout(ProfileCapitanUI& captain, float height) {
  // Stands at the bottom of the group, where the figure leaves room for it.
  const Element kit =
      ButtonFace("ChangeKit", kSecondary)
          .Size(120, kTouch)
          .Children(Icon("icon/t-shirt-fill", 36), Label(kNumber).Named("KitNumber").Bind(captain.KitNumber))
          .OnClick(captain, &ProfileCapitanUI::ChangeKit)
          .Anchor(kBottom);
  // Children are drawn in order: the glow behind, the figure over it, the button in front. The
  // figure is raised by 0.6 of the button's height, so the button covers just the lowest strip of
  // it. A height of 360 gives a figure about 223 wide and a glow of 288, which reaches past the
  // group on both sides.
  return Group("ProfileCapitanUI",
               Picture("effects/Glow")
                   .Named("Spot")
                   .Size(height * 0.8f)
                   .CenterAt(kBottom, 0, height * 0.25f)
                   .Opacity(0.5f),
               Widget<UIPlayer>()
                   .Size(height * 0.62f, height)
                   .Anchor(kBottom, 0, kTouch * 0.6f)
                   .Bind(captain.UIPlayer),
               kit)
      .Size(height * 0.62f, height + kTouch * 0.6f);
}

Element Layout(ProfileCourtUI& court, float card_width, int columns) {
  // Built in playing order: card i shows player i of the team, so the order of binding must stay
  // the order of display.
  std::vector<Element> cards;
  for (int i = 0; i < kCourtCards; ++i)
    cards.push_back(Widget<PlayerCardUI>(card_width).Bind(court.CardCollection));
  // Cards are three wide to four high: a width of 120 gives a height of 160.
  const float card_height = card_width * 4 / 3;
  // Rounds up, so that a part-filled row counts too: four columns give (7 + 3) / 4 = 2 rows, seven
  // give 13 / 7 = 1. `columns` must be above zero.
  const int rows = (kCourtCards + columns - 1) / columns;
  // Rows of whole columns, the last one centred.
  std::vector<Element> lines;
  for (int row = 0; row < rows; ++row) {
    std::vector<Element> line;
    // The last row stops at the last card: with four columns the rows hold cards 0 to 3 and 4 to
    // 6.
    for (int i = row * columns; i < std::min(kCourtCards, (row + 1) * columns); ++i)
      line.push_back(cards[static_cast<std::size_t>(i)]);
    lines.push_back(Row(kSmallGap).Height(card_height).Children(line));
  }
  return Column(kSmallGap).Named("ProfileCourtUI").Children(lines);
}

Element Layout(ProfileTeamInfoUI& info, bool stacked) {
  std::vector<Element> stars;
  // The gold star lies over an empty one of the same size. Only the gold one is bound, and its
  // `fill` decides how much of the empty star stays visible.
  for (int i = 0; i < kStars; ++i) {
    // Filled from the right, as the row is read.
    stars.push_back(
        Picture("effects/StarEmpty")
            .Named("Star")
            .Size(kStarSide)
            .Children(
                Picture("effects/Star").Named("Gold").Stretch().Filled(FillOrigin::Right).Bind(info.Stars)));
  }
  const Element rating = Row(kSmallGap, Icon("points/TotalRating", 44),
                             Label(kBigNumber).Named("OverallRating").Bind(info.OverallRating));
  const Element row = Row(2).Named("Stars").Children(stars);
  const Element count = Pill("icon/users-three-fill").Named("PlayerCount").Bind(info.PlayerCount);
  // Both forms use the same bound parts and differ in arrangement alone. The versus popup takes
  // the column, the profile popup the row.
  if (stacked) {
    return Column(kSmallGap, Caption(kCaption, "TeamRating"), rating, row, count)
        .Named("ProfileTeamInfoUI")
        .Padding({kGap, kGap})
        .Background(kWell);
  }
  return Row(kGap, rating, row, count).Named("ProfileTeamInfoUI").Padding({kGap, 4}).Background(kPill);
}

}  // namespace screens
