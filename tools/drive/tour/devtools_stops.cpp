/*
 * Drives one run through the tester's additions to the home, the line-up and a match, and snaps
 * each. The card sheet hangs on the running game's popup layer, so it is built after the launch
 * and removed before the route taps on. The match comes last, since its panels are opened once the
 * user's serve has been reached.
 */
#include <algorithm>

#include "engine/ui/elements.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

/// A card of the squad and one of a player the user lacks, each with its test button.
void SnapCardButtons(Tour& tour) {
  using namespace ui;
  std::vector<screens::PlayerCardUI*> cards;
  engine::Node& sheet = Layer("CardTestSheet", screens::Backdrop(),
                              Row(theme::kWideGap, Widget<screens::PlayerCardUI>(170.0f).Bind(cards),
                                  Widget<screens::PlayerCardUI>(170.0f).Bind(cards))
                                  .CenterAt(kCenter))
                            .Build(*screens::UiHandler::Instance->PopupLayer);
  const auto& squad = model::UserProfile().team.playerCollection;
  const auto& templates = model::Meta().PlayerDataControl.PlayerCollection;
  // Matched by id rather than by pointer: with P1 and P2 in the squad and templates P1, P3, P2,
  // this finds P3.
  const auto missing = std::ranges::find_if(templates, [&squad](const model::PlayerPtr& player) {
    return std::ranges::none_of(squad,
                                [&player](const model::PlayerPtr& mine) { return mine->id == player->id; });
  });
  cards[0]->Init(squad.front(), false, true, false, true);
  // A user who owns a card of every template leaves nothing to find; the second card then stays as
  // built, without a player.
  if (missing != templates.end()) cards[1]->Init(*missing, false, false, false, true);
  tour.Snap("PlayerCardUI_test");
  sheet.Destroy();
}

}  // namespace

// The tester's tools, in a build with the test switch on; every other route runs an ordinary build.
void TourDevTools(Tour& tour) {
  // Set ahead of the launch, so that the start-up already runs with it.
  tour.settings.Test = true;
  tour.LaunchAtHome();
  tour.Snap("HomeMenu_test", 0.5f);
  SnapCardButtons(tour);
  tour.Tap("HomeMenu/MyTeam");
  tour.Await("LineupMenu/AddCardTest");
  tour.Snap("LineupMenu_test", 1);
  tour.Tap("LineupMenu/Back");
  StartMatchFromHome(tour);
  AwaitUserServe(tour);
  tour.Snap("HudTestActions", 0.2f);
  tour.Tap("TestTools/Tune");
  tour.Snap("TestGamePlayEditorPanel", 0.3f);
  tour.Tap("TestGamePlayEditorPanel/Block/BLK_Front_Out/Name");
  tour.Snap("TestGamePlayEditorPanel_weights", 0.3f);
  tour.Tap("TestGamePlayEditorPanel/Apply");
  tour.Tap("TestTools/Shots");
  tour.Snap("RuntimeGamePhysicEdit", 0.3f);
  tour.Tap("RuntimeGamePhysicEdit/Apply");
}

}  // namespace drive
