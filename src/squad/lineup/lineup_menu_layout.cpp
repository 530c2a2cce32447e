#include <algorithm>

#include "engine/scene/world.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// The court's side at the least; a wide screen shares the squad's width evenly between the two sides.
constexpr float kCourtWidth = 640;
/// Above the middle of the squad's area: the middle of the portraits of the two info panels.
constexpr float kSwapHeight = 120;

/// Shares the row between the court's side and the bench's evenly once both get at least the court's own
/// width, so that the two info panels that cover the sides are alike; the swap button follows the seam.
class EvenSides : public engine::Component {
  void LateUpdate() override {
    engine::Node* court = node().FindChild("CourtLineupUI");
    engine::Node* seam = node().FindChild("SubstitutionButton");
    if (!court) return;
    const float width = std::max(kCourtWidth, (node().Size().x - kGap) / 2);
    if (court->Size().x != width) court->SetWidth(width);
    if (seam) seam->SetAnchoredPosition({width + kGap / 2, kSwapHeight});
  }
};

}  // namespace

Element Layout(LineupMenu& menu) {
  menu.world().Provide<CardHost>(menu, &menu);

  const Element coach = IconButton("AssistantCoach", kSpecial, "icon/chalkboard-teacher-fill")
                            .OnClick(menu, &LineupMenu::Analysis)
                            .Bind(menu.AssistantCoach);
  const Element arrange = TextButton("AutoArrange", kConfirm, "AutoArrange", "icon/magic-wand-fill")
                              .OnClick(menu, &LineupMenu::AutoArrange)
                              .Bind(menu.AutoArrangeButton);
  const Element bar = Row(kGap, Widget<TeamInformationUI>().Bind(menu.TeamInformation), arrange, coach,
                          FeedbackButton(model::Categories::LineUp));
  // On the seam between the court's panel and the bench's, at the height of their portraits, where it
  // covers neither panel's buttons.
  const Element substitute = IconButton("SubstitutionButton", kPrimary, "icon/swap-bold")
                                 .CenterAt(kLeft, kCourtWidth + kGap / 2, kSwapHeight)
                                 .Hidden()
                                 .OnClick(menu, &LineupMenu::SubstitutionPlayerInfo)
                                 .Bind(menu.SubstitutionButton);
  // The row runs from the right: the bench, then the court, which is not mirrored.
  const Element content =
      Row(kGap,
          Widget<BenchLineupUI>()
              .Fill()
              .Do([&menu](engine::Node& node) {
                if (auto* bench = node.Get<BenchLineupUI>()) bench->Parent = &menu;
              })
              .Bind(menu.BenchLineup),
          Widget<CourtLineupUI>().Width(kCourtWidth).FillHeight().Bind(menu.CourtLineup), substitute)
          .Named("Squad")
          .With<EvenSides>();
  const Element drag =
      Widget<PlayerCardUI>(130.0f).Named("DragCard").CenterAt(kCenter).Hidden().Bind(menu.DragCard);
  return Page(
             "LineupMenu", "Lineup", [&menu] { menu.CloseWindow(); }, bar, content)
      .Children(drag);
}

}  // namespace screens
