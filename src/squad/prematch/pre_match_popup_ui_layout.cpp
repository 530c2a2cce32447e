/*
 * Builds the versus screen as three stacked parts: the user's side, a middle band with note, title
 * and buttons, and the opponent's side. Each `Bind` hands a built widget to the component field
 * that the `Init` methods later write through, so the components must exist before their pictures
 * are put together. The whole layer starts hidden and waits for `PreMatchPopupUI::Init`.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "shell/theme/parts.h"
#include "squad/prematch/pre_match_popup_ui.h"
#include "squad/profile/profile_panels.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kCardWidth = 112;
constexpr float kCaptainHeight = 230;
constexpr float kCoachSide = 96;
// The same as the coach picture's side, which therefore fills the band's height.
constexpr float kBandHeight = 96;
constexpr const char* kMusic = "PreMatch";

Element Versus() {
  return Group("Versus", Rays(260).CenterAt(kCenter),
               Icon("emoji/crossed-swords", 76).CenterAt(kCenter, 0, 6),
               Caption(kHero, "Versus").Named("VS").CenterAt(kCenter, 0, -30))
      .Size(180, kBandHeight);
}

Element CoachNote(PreMatchPopupUI& popup) {
  // The note's text stands directly in its box, which hides with it.
  return Row(kSmallGap, Picture("coach/Earnest").Named("Coach").Size(kCoachSide),
             Paragraph(kPaperBody).Named("Note").Width(340).Bind(popup.txt))
      .Named("CoachNote")
      .Padding({kGap, 0, kSmallGap, 0})
      .Background(kPaper)
      .Hidden();
}

Element Start(PreMatchPopupUI& popup) {
  return ButtonFace("Start", kPrimary)
      .Size(300, 84)
      .Children(Row(kSmallGap, Icon("icon/play-fill", 40), Caption(kTitle, "StartMatch"))
                    .Named("StartText")
                    .Bind(popup.StartText))
      .OnClick(popup, &PreMatchPopupUI::GoToGamePlay);
}

}  // namespace

Element Layout(PreMatchTeamUI& side, bool home) {
  // The team panels are parts of this side's picture, so their component stands on the side's own node.
  auto& team = side.node().Add<ProfileTeamUI>();
  // Set by hand because `team` is added to the node directly and no `Bind` fills this field;
  // `Init` and `ClearPlayer` both go through it.
  side.Team = &team;
  // Seven columns put all seven cards in a single row, each 112 wide and about 149 high.
  const Element lineup = Column(kSmallGap, Widget<ProfileInfoUI>(InfoForm::Banner).Bind(side.Info),
                                Widget<ProfileCourtUI>(kCardWidth, 7).Bind(team.Court))
                             .Align(home ? Alignment::End : Alignment::Start);
  Element row = Row(kWideGap, Widget<ProfileCapitanUI>(kCaptainHeight).Bind(team.Capitan), lineup,
                    Widget<ProfileTeamInfoUI>(true).Bind(team.Info));
  // Rows run from the right by default, which puts the user's captain at the right edge; turning
  // the row mirrors the opponent's captain to the left.
  if (!home) row = row.LeftToRight();
  return row.Named(home ? "HomeTeam" : "AwayTeam")
      .Padding({kWideGap, kSmallGap})
      .FillWidth()
      .Background(kGlass);
}

Element Layout(PreMatchPopupUI& popup) {
  // Makes the popup reachable as a `match::PreMatchView`, so that match code can open it without
  // knowing this class.
  popup.world().Provide<match::PreMatchView>(popup, &popup);
  popup.audioSource = &popup.node().Add<engine::AudioSource>();
  // The music goes on for as long as the player stays on the screen.
  popup.audioSource->loop = true;
  popup.audioSource->streamed = true;
  popup.audioSource->SetClip(kMusic);

  const Element close = CloseButton().CenterAt(kCenter).OnClick(popup, &PreMatchPopupUI::Close);
  // The spacers on both sides of the title take up the free width, which pushes the note to one
  // end and the buttons to the other.
  const Element band = Row(kWideGap, CoachNote(popup), Spacer(), Versus(), Spacer(), Start(popup),
                           Group("CloseSlot", close).Size(kTouch))
                           .Named("Band")
                           .FillWidth()
                           .Height(kBandHeight);
  const Element sides = Column(kSmallGap, Widget<PreMatchTeamUI>(true).Bind(popup.HomeTeam), band,
                               Widget<PreMatchTeamUI>(false).Bind(popup.AwayTeam))
                            .Stretch({kMargin, kSmallGap, kMargin, kSmallGap});
  // Hidden from the start; `Init` activates the node and `StopShowing` hides it again.
  return Layer("PreMatchPopupUI", Backdrop(), Sparkles(), sides).Hidden();
}

}  // namespace screens
