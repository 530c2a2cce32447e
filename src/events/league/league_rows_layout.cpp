/*
 * Builds the element trees for a member's row and for the league strip. Each Layout takes the
 * component it serves and binds the named parts to that component's pointer fields, so the
 * component can fill, show and move them later. Nothing here reads league data: the parts that
 * depend on it start hidden or fully transparent. Taps are wired straight to methods of the same
 * component.
 */
#include "engine/ui/graphics/image.h"
#include "events/league/league_rows.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kRowHeight = kLeagueRowHeight;
constexpr float kLogo = 48;
constexpr float kTierLogo = 96;
// The strip's window is a square of this side. The gap between tiers is 120 - 96 = 24, so one logo
// plus one gap is again 120, and a move of one strip height swaps one tier for the next.
constexpr float kStripHeight = 120;
constexpr float kStripWidth = 340;
constexpr const char* kOwnRowSprite = "ranks/User";
constexpr float kOwnRowCorner = 18;

// Starts hidden, so a row shows neither badge until its component turns on the node bound by the
// caller.
Element Badge(std::string name, const BoxStyle& style) {
  return Row(0, Label(kTag)).Padding({10, 2}).Background(style).Named(std::move(name)).Hidden();
}

}  // namespace

Element Layout(LeagueMemberUI& row) {
  // The medal and the number share one slot of fixed width, which keeps the logos of all rows in
  // one column whatever the rank's length.
  const Element rank = Group("RankPlace", Picture().Named("Medal").Size(44).Bind(row.Background),
                             Label(kNumber).Named("Rank").Bind(row.Rank))
                           .Size(56, kRowHeight);
  const Element score = Row(6, Picture().Named("PointImage").Size(30).Bind(row.PointImage),
                            Label(kNumber).Named("Score").Bind(row.Score))
                            .Named("Points");
  // The user's own band lies under everything else on the face, sliced to the row's length.
  const Element own = Picture(kOwnRowSprite)
                          .Named("UserBackground")
                          .Mode(ImageMode::Sliced)
                          .Stretch()
                          .Do([](engine::Node& node) { node.Get<ui::Image>()->border = kOwnRowCorner; })
                          .Hidden()
                          .Bind(row.UserBackground);
  // The spacer takes the free width between the badges and the points, so the points stay at the
  // right end for short and long team names alike.
  const Element face =
      ButtonFace("Button", kCard)
          .Children(own, rank, Picture().Named("Logo").Size(kLogo).Bind(row.Logo),
                    Label(kBodyStrong).Named("TeamName").Bind(row.TeamName),
                    // The level under the star that marks it on the header and in the leaderboards.
                    Row(4, Icon("effects/Star", 30), Label(kTag).Named("Level").Bind(row.Level))
                        .Padding({10, 2})
                        .Background(kPill),
                    Badge("Promotion", kGreenCard).Bind(row.Promotion),
                    Badge("Relegation", kRedCard).Bind(row.Relegation), Spacer(), score)
          .Padding({kGap, 4})
          .FillWidth()
          .Height(kRowHeight)
          .OnClick(row, &LeagueMemberUI::ShowProfile)
          .Bind(row.Button);
  // The highlight comes after the face and so is drawn over it.
  return Group("LeagueMemberUI", face.Stretch(),
               Panel(kSelection).Named("Highlight").Stretch().Hidden().Bind(row.Highlight))
      .FillWidth()
      .Height(kRowHeight);
}

Element Layout(LeagueInfoUI& strip) {
  const auto tier = [](std::string name, ui::Image*& logo) {
    return Picture().Named(std::move(name)).Size(kTierLogo).Bind(logo);
  };
  // The three tiers stand one above the other and the window shows one of them. Bronze is on top, so that
  // raising the strip by one step brings the next higher tier up into the window.
  const Element tiers =
      Column(kStripHeight - kTierLogo, tier("BronzeLeagueLogo", strip.BronzeLeagueLogo),
             tier("SilverLeagueLogo", strip.SilverLeagueLogo), tier("GoldLeagueLogo", strip.GoldLeagueLogo))
          .Named("ScrollableLeagueTypePanel")
          .Bind(strip.ScrollableLeagueTypePanel);
  // Both highlights come before the tiers, so they tint the window behind the logo. They start at
  // opacity 0 rather than hidden, so a change of opacity is enough to show them. The clip hides
  // the two tiers outside the window.
  const Element window =
      Group("Window",
            Panel(kGoldCard).Named("PromotionHighlight").Stretch().Opacity(0).Bind(strip.PromotionHighlight),
            Panel(kRedCard).Named("RelegationHighlight").Stretch().Opacity(0).Bind(strip.RelegationHighlight),
            tiers)
          .Size(kStripHeight)
          .Clip();
  const Element time = Column(2, Label(kCaption).Named("TimerText").Bind(strip.TimerText),
                              Label(kHeading).Named("Timer").Bind(strip.Timer))
                           .Named("Time")
                           .Bind(strip.Time);
  // The tap belongs to the LeagueLevel row, not to the whole strip, so the banner has no tap of
  // its own.
  return Group("LeagueInfoUI",
               Row(kWideGap, window, time)
                   .Named("LeagueLevel")
                   .OnClick(strip, &LeagueInfoUI::GoToLeagueOverview)
                   .Bind(strip.LeagueLevel),
               Column(kSmallGap, Icon("points/TotalRating", 80), Caption(kHeading, "CupRankingBanner"))
                   .Named("Banner")
                   .Hidden()
                   .Bind(strip.Banner))
      .Size(kStripWidth, kStripHeight);
}

}  // namespace screens
