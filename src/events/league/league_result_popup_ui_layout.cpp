/*
 * Builds the season result screen and the dialog that leads on to the league table, and binds
 * their parts to the components that fill them. The panels for a join notice, a result and a prize
 * all stand in one column, and LeagueResultPopupUI switches them on and off, so nothing is rebuilt
 * between two results. The screen starts hidden, as do both effects and the prize panels.
 */
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "events/league/league_result_popup_ui.h"
#include "events/prizes/prizes_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kTitlePicture = 200;
constexpr float kPackIcon = 110;
constexpr float kPanelWidth = 620;

// Hands the caption and points back through the references, while the caller binds the row itself,
// so a whole line can be hidden at once.
Element Standing(std::string name, const Element& icon, ui::Text*& caption, ui::Text*& points) {
  return Row(kGap, icon, Label(kHeading).Named("Caption").Bind(caption), Spacer(),
             Label(kNumber).Named("Points").Bind(points))
      .Named(std::move(name))
      .Padding({kWideGap, 10})
      .Width(kPanelWidth)
      .Background(kGlass);
}

}  // namespace

Element Layout(LeagueResultPopupUI& view) {
  engine::Assets& assets = view.world().assets();
  // Must keep the order of the State enum, which indexes this list: kRelegation is 2 and takes
  // "season/Relegation". The pictures are appended, so a second run on the same view would add
  // them again.
  for (const char* picture : {"season/Join", "season/Promotion", "season/Relegation", "season/Stay"})
    view.TitleSprites.push_back(assets.Sprite(picture));
  Element packs = Row(kWideGap).Named("PrizePanel").Hidden().Bind(view.PrizePanel);
  // Each picture is bound to the same list, so Prize1 is the icon at index 0, the one that gets
  // the first pack.
  for (int i = 1; i <= 3; ++i)
    packs = packs.Children(
        Picture().Named("Prize" + std::to_string(i)).Size(kPackIcon).Hidden().Bind(view.PrizeIcons));
  const Element body =
      Column(kGap, Picture().Named("Title").Size(kTitlePicture * 1.2f, kTitlePicture).Bind(view.Title),
             Label(kBanner).Named("TitleText").Bind(view.TitleText),
             Column(0, Paragraph(kLead).Named("JoinLeagueText").Bind(view.JoinLeagueText))
                 .Named("JoinPanel")
                 .Width(kPanelWidth)
                 .Bind(view.JoinPanel),
             Standing("RankPanel", Icon("menu/League", 40).Named("RankLogo").Bind(view.RankLogo),
                      view.UserRankText, view.UserPoint)
                 .Bind(view.RankPanel),
             Standing("ChampionPanel", Icon("menu/Crown", 40), view.ChampionText, view.ChampionPoint)
                 .Bind(view.ChampionPanel),
             packs, Widget<PrizesUI>(false, 72.0f).Bind(view.Prizes),
             Caption(kBody, "NoSeasonPrize").Named("NoPrizePanel").Hidden().Bind(view.NoPrizePanel),
             TextButton("Button", kPrimary, "Ok", "icon/check-bold")
                 .Width(kButtonWidth + 60)
                 .OnClick(view, &LeagueResultPopupUI::Click)
                 .Bind(view.ButtonText))
          .Named("Body");
  return Layer("LeagueResultPopupUI", Backdrop("backgrounds/Menu"),
               Rays(520).Named("WinPartical").Hidden().Bind(view.WinPartical),
               Panel(kShade).Named("LossPartical").Stretch().Hidden().Bind(view.LossPartical), body,
               Confetti().Named("Confetti"))
      .Hidden();
}

// The button is what moves the walk on: its click hides the dialog and runs the action given to
// ShowPopup.
Element Layout(JoinLeaguePopupUI& popup) {
  return Dialog("JoinLeaguePopupUI", 620, Caption(kTitle, "JoinLeagueTitle"))
      .Children(Row(kWideGap, Icon("season/Join", 120), Passage(kLead, "JoinLeaguePopupText").FillWidth())
                    .FillWidth(),
                TextButton("Button", kPrimary, "SeeLeague", "icon/trophy-fill")
                    .Width(kButtonWidth + 40)
                    .OnClick(popup, &JoinLeaguePopupUI::Click));
}

}  // namespace screens
