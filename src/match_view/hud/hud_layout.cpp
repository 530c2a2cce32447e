#include <algorithm>

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/diagnostics.h"
#include "match_view/hud/fade_ui.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/hud/text_motive_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kLogoSide = 52;
constexpr float kNameWidth = 210;
constexpr float kScoreWidth = 96;
constexpr float kScoreHeight = 74;
constexpr float kSetsSide = 40;
constexpr float kBannerHeight = 116;
constexpr float kCoachSide = 96;
/// Height over width of the coach's pictures.
constexpr float kCoachAspect = 290.0f / 280;
/// Narrow enough to stand between the direction pad and the action buttons on a 16:9 screen.
constexpr float kStripWidth = 460;
/// Below the scoreboard.
constexpr float kStripTop = 130;
/// The coach's picture is cut at his chest: he fades out over this much above the cut, into the panel.
constexpr float kCoachFade = 44;
/// The strip's window leaves its panel's shadow this much room all round.
constexpr float kStripShadow = kBoard.shadow;
/// A hint runs to three lines at most on the coach's paper, which stands on the panel's lower padding.
constexpr float kHintPaper = 3 * kPaperBody.size * kPaperBody.line_height + 2 * kSmallGap;
/// The coach's panel ends where his picture or the longest hint ends, whichever is lower.
constexpr float kStripBottom =
    kStripTop + kSmallGap + std::max(kCoachSide * kCoachAspect, kHintPaper + kSmallGap);
/// A banner after a point often comes with a hint about it: it runs below the coach's strip.
constexpr float kBannerTop = kStripBottom + kGap;
/// A longer name shrinks, so that the notice under the scoreboard's left end still ends short of the coach's
/// strip on a 16:9 screen.
constexpr float kNoticeNameWidth = 120;
/// The suggestion's two faces and its button fit the coach's bubble with room to spare at either end.
constexpr float kSuggestionFace = 52;
constexpr float kSuggestionYes = 112;
/// Still a thumb's press, a little short of the others so that the low strip clears the server's feet.
constexpr float kSuggestionYesHeight = 64;
/// The low strip stands on the bottom edge, its shadow off the screen, midway between the pad and the
/// buttons.
constexpr float kLowBottom = 0;

/// One team's half of the scoreboard, from the middle outwards.
Element TeamHalf(const char* side, Text*& name, Text*& points, Text*& sets, Image*& logo, Image*& colour,
                 engine::Node*& serve, bool left) {
  const Element stripe = Picture("controls/Disc").Named("Colour").Size(18).Bind(colour);
  const Element crest = Icon("logos/Default", kLogoSide).Named("Logo").Bind(logo);
  const Element label = Label(kSubheading).Named("Name").Width(kNameWidth).Bind(name);
  const Element serving = Icon("emoji/volleyball", 26).Named("Serve").Bind(serve);
  const Element won = Row(0, Label(kNumber).Named("Sets").Bind(sets))
                          .Named("SetsWon")
                          .Size(kSetsSide)
                          .Justify(Alignment::Center)
                          .Background(kGoldCard);
  const Element well = Row(0, Label(kScore).Named("Points").Bind(points))
                           .Named("Score")
                           .Size(kScoreWidth, kScoreHeight)
                           .Justify(Alignment::Center)
                           .Background(kScoreWell);
  // The two halves mirror each other: both points wells in the middle, the sets won beside them.
  const Element score = (left ? Row(kSmallGap, won, well) : Row(kSmallGap, well, won)).LeftToRight();
  const Element half = left ? Row(kSmallGap, crest, stripe, label, serving, score)
                            : Row(kSmallGap, score, serving, label, stripe, crest);
  return half.LeftToRight().Named(side);
}

}  // namespace

Element Layout(ScoreboardUI& board) {
  return Row(kSmallGap,
             TeamHalf("TeamA", board.TeamAName, board.TeamAPoints, board.TeamASet, board.TeamALogo,
                      board.TeamAColor, board.TeamAServeTurn, true),
             Panel(kDivider).Named("Divider").Size(3, kLogoSide),
             TeamHalf("TeamB", board.TeamBName, board.TeamBPoints, board.TeamBSet, board.TeamBLogo,
                      board.TeamBColor, board.TeamBServeTurn, false))
      .LeftToRight()
      .Named("ScoreboardUI")
      .Padding({kGap, kSmallGap})
      .Background(kBoard)
      .Anchor(kTop, 0, -kGap)
      .Hidden();
}

Element Layout(TextMotiveUI& banner) {
  const Element line = Panel(kFlat).Size(760, 5);
  // The fade gives the band its strength, so the band itself is solid.
  return Group("TextMotiveUI",
               Panel(BoxStyle{.fill = kInk}).Named("Background").Stretch().Bind(banner.Background),
               line.Named("Line1").CenterAt(kTop, 0, 0).Bind(banner.Line1),
               line.Named("Line2").CenterAt(kBottom, 0, 0).Bind(banner.Line2),
               Label(kBanner).Named("Text").CenterAt(kCenter).Bind(banner.Text))
      .Anchor(kTop, 0, -kBannerTop)
      .StretchWidth()
      .Height(kBannerHeight)
      .Hidden();
}

Element Layout(PlayerStaticsUI& board) {
  // Each figure under its name, in a row that runs from the right.
  const auto stat = [](const char* key, Text*& value) {
    return Column(2, Caption(kCaption, key), Label(kNumber).Named(key).Bind(value)).Named(key);
  };
  const Element card =
      Column(kSmallGap, Row(kSmallGap, Icon("emoji/glowing-star", 32), Caption(kHeading, "BestPlayer")),
             Row(kGap, Picture("portraits/Default").Named("Picture").Size(56).Bind(board.Picture),
                 Label(kSubheading).Named("Name").Bind(board.Name)),
             Divider(),
             Row(kGap, stat("Point", board.Point), stat("Ace", board.Ace), stat("Spike", board.Spike),
                 stat("Block", board.Block), stat("Error", board.Error))
                 .Named("Figures"))
          .Align(Alignment::Start)
          .Named("Board")
          .Padding({kWideGap, kGap})
          .Background(kPanel)
          // A point is over and the touch controls are away: low in the corner, over the floor beside the
          // court, the board hides none of the players.
          .Anchor(kBottomRight, -kMargin, kMargin)
          .Bind(board.Board);
  return Layer("PlayerStaticsUI", card,
               SkipButton().OnClick(board, &PlayerStaticsUI::Skip).Bind(board.SkipBtn))
      .Hidden();
}

Element Layout(SubstitutionUI& notice) {
  const auto player = [](const char* side, const char* arrow, const Color& tint, const char* key,
                         Image*& picture, Text*& name) {
    return Row(kSmallGap, Picture("portraits/Default").Named("Picture").Size(72).Bind(picture),
               Column(0, Row(4, Icon(arrow, 24).Tint(tint), Caption(kCaptionStrong, key)),
                      Label(kSubheading).Named("Name").Width(kNoticeNameWidth).Bind(name)))
        .Named(side);
  };
  return Row(kGap,
             player("In", "icon/arrow-fat-up-fill", kGreen, "PlayerIn", notice.PlayerInPicture,
                    notice.PlayerInText),
             Icon("icon/arrows-left-right-bold", 36),
             player("Out", "icon/arrow-fat-down-fill", kRed, "PlayerOut", notice.PlayerOutPicture,
                    notice.PlayerOutText))
      .Named("SubstitutionUI")
      .Padding({kGap, kSmallGap})
      .Background(kBoard)
      .Height(kNoticeHeight)
      // Under the scoreboard's left end (lined up once shown), above the skip buttons' place, and short of
      // the coach's strip, which is often out at the same time.
      .CenterAt(kTop, 0, -kNoticeTop)
      .Pivot(kTopLeft)
      .Hidden();
}

Element Layout(VideoCheckUI& banner) {
  const Element strip =
      Row(kGap, Icon("emoji/movie-camera", 56), Icon("logos/Default", 64).Named("Logo").Bind(banner.Logo),
          Label(kHeading).Named("Result").Bind(banner.Result),
          Panel(kGreenCard).Named("Verdict").Size(18, 56).Hidden().Bind(banner.Verdict))
          .Named("Banner")
          .Padding({kWideGap, kSmallGap})
          .Background(kBoard)
          // The replay hides the touch controls, so the lower edge is free; the top holds the scoreboard
          // and a substitution notice that may still be up.
          .Anchor(kBottom, 0, kMargin);
  return Layer("VideoCheckUI", strip, SkipButton().OnClick(banner, &VideoCheckUI::Skip).Bind(banner.SkipBtn))
      .Hidden();
}

Element Layout(FadeUI& fade) {
  return Panel(kFlat).Named("FadeUI").Tint(kInk.WithAlpha(0)).Stretch().Hidden().Bind(fade.imgFade);
}

Element Layout(HUDLogger& logger) {
  // On a backing of its own, so that it reads over the crowd.
  return Row(0, Label(kCaption).Named("Text").Tagged(kTechnicalTag).Bind(logger.txt))
      .Named("HUDLogger")
      .Padding({kSmallGap, 4})
      .Background(kPill)
      .Anchor(kTopLeft, kMargin, -kMargin);
}

Element Layout(SubstitutionSuggestionUI& card) {
  // On the coach's paper: each face wears whether the player comes in or goes out.
  const auto face = [](const char* name, const char* arrow, const Color& tint, Image*& picture) {
    return Group(name, Picture("portraits/Default").Named("Picture").Stretch().Bind(picture),
                 Icon(arrow, 22).Tint(tint).Anchor(kBottomRight, 4, -4))
        .Size(kSuggestionFace);
  };
  return Row(kSmallGap, face("PlayerOut", "icon/arrow-fat-down-fill", kRed, card.PlayerOutPicture),
             Icon("icon/arrows-left-right-bold", 26).Named("Swap").Tint(kNavy),
             face("PlayerIn", "icon/arrow-fat-up-fill", kGreen, card.PlayerInPicture), Spacer(),
             TextButton("Yes", kConfirm, "Yes", "icon/check-bold")
                 .Size(kSuggestionYes, kSuggestionYesHeight)
                 .OnClick(card, &SubstitutionSuggestionUI::ClickYes))
      .LeftToRight()
      .FillWidth()
      .Named("SubstitutionSuggestionUI")
      .Hidden();
}

Element Layout(GuideGameplay& guide) {
  const Element bubble = Column(4, Paragraph(kPaperBody).Named("Text").FillWidth().Bind(guide.Text),
                                Widget<SubstitutionSuggestionUI>().Bind(guide.SubstitutionSuggestion))
                             .Width(kStripWidth - kCoachSide - kGap - 2 * kSmallGap)
                             .Padding({kSmallGap + 4, kSmallGap})
                             .Background(kPaper);
  // He stands on the panel's lower edge and fades out before his picture ends, so no cut shows.
  const Element coach =
      Group("CoachFrame", Picture("coach/Earnest").Named("Coach").Stretch().Bind(guide.CoachImage))
          .Size(kCoachSide, kCoachSide * kCoachAspect)
          .Clip()
          .Do([](engine::Node& frame) { frame.Get<Mask>()->soft_edges.bottom = kCoachFade; });
  // The panel grows with the bubble; a light passes over it as it comes in.
  const Element panel =
      Row(kGap, coach,
          Column(0, bubble).FillHeight().Justify(Alignment::Center).Padding({0, 0, 0, kSmallGap}))
          .Named("Panel")
          .Align(Alignment::End)
          .Padding({kSmallGap, kSmallGap, kSmallGap, 0})
          .Width(kStripWidth)
          .Background(kBoard)
          .Children(Panel(BoxStyle{.fill = kWhite, .radius = kBoard.radius})
                        .Named("Highlight")
                        .Tint(kWhite.WithAlpha(0))
                        .Stretch()
                        .Bind(guide.Highlight));
  // The window that reveals the panel from its right edge; of a set width, so that it folds away before it
  // is first laid out.
  const Element strip = Column(0, panel)
                            .Named("Strip")
                            .Width(kStripWidth + 2 * kStripShadow)
                            .Padding(kStripShadow)
                            .Clip()
                            .Bind(guide.Mask);
  guide.Top = {kTopRight, {kStripShadow - kMargin, kStripShadow - kStripTop}};
  guide.Low = {kBottom, {(kPadReach - kButtonsReach) / 2, kLowBottom - kStripShadow}};
  return Group("GuideGameplay", strip.Anchor(kTopRight))
      .Size(kStripWidth + 2 * kStripShadow, kCoachSide)
      .Anchor(kTopRight, guide.Top.offset.x, guide.Top.offset.y)
      .Hidden();
}

}  // namespace screens
