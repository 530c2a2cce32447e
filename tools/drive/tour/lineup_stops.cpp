#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourLineup(Tour& tour) {
  tour.LaunchAtHome();
  // A player just won from a pack wears his badge on the bench.
  const auto& squad = model::UserProfile().team.playerCollection;
  if (squad.size() > std::size_t{model::kLineupSize}) squad[model::kLineupSize]->IsNew = true;
  tour.Tap("HomeMenu/MyTeam");
  tour.Snap("LineupMenu", 1.5f);
  // The bench's last groups.
  tour.Tap("LineupMenu/BenchLineupUI/TabL");
  tour.Snap("LineupMenu_liberos", 1);
  tour.Tap("LineupMenu/BenchLineupUI/TabOH");
  tour.Run(0.6f);

  screens::LineupMenu& menu = *screens::UiHandler::Instance->LineupMenu;
  // A card held half-way between the bench and the court.
  screens::PlayerCardUI* bench = nullptr;
  for (screens::PlayerCardUI* card : menu.BenchLineup->CardCollection) {
    if (!bench && card->IsUnLocked && card->node().ActiveInHierarchy()) bench = card;
  }
  if (bench) {
    const int slot = screens::SlotsFor(bench->Player->post).front();
    const engine::Vec2 from = bench->node().CanvasBounds().Center();
    const engine::Vec2 to =
        menu.CourtLineup->CardCollection[static_cast<std::size_t>(slot)]->node().CanvasBounds().Center();
    tour.PressAt(from);
    for (int move = 1; move <= 7; ++move) tour.MoveTo(glm::mix(from, to, move / 8.0f));
    tour.Snap("LineupMenu_drag", 0.3f);
    tour.Release();
    tour.Run(0.5f);
  }

  // The setter dropped on a middle blocker: the hint rises over the greyed court.
  {
    const engine::Vec2 from = menu.CourtLineup->CardCollection[0]->node().CanvasBounds().Center();
    const engine::Vec2 to = menu.CourtLineup->CardCollection[2]->node().CanvasBounds().Center();
    tour.PressAt(from);
    for (int move = 1; move <= 8; ++move) tour.MoveTo(glm::mix(from, to, move / 8.0f));
    tour.Release();
    tour.Snap("UiTooltipUI_lineup", 0.6f);
    tour.Run(2);
  }
  tour.Tap("LineupMenu/BenchLineupUI/TitleOH/PostInfo");
  tour.Snap("InfoTooltipUI_lineup", 0.5f);
  tour.TapAt({0, 300});
  tour.Run(0.5f);

  tour.Tap(menu.CourtLineup->CardCollection[0]->node());
  tour.Snap("PlayerInfoUI", 1.5f);
  tour.Tap("LineupMenu/CourtInfo/PlayerPost");
  tour.Snap("InfoTooltipUI_player", 0.5f);
  tour.TapAt({0, 300});
  tour.Run(0.5f);
  // A bench player of the same post opened beside it: the substitution button sends each panel across.
  const model::Post post = menu.CourtLineup->CardCollection[0]->Player->post;
  for (screens::PlayerCardUI* card : menu.BenchLineup->CardCollection) {
    if (card->IsUnLocked && card->Player && card->Player->post == post && card->node().ActiveInHierarchy()) {
      tour.Tap(card->node());
      tour.Snap("LineupMenu_panels", 0.8f);
      tour.Tap(*menu.SubstitutionButton);
      // The panels cross in half a second and come to rest on each other's side; only the rest is shown.
      tour.Snap("LineupMenu_swapped", 0.85f);
      break;
    }
  }
  menu.HideInfo(*menu.CourtLineup->PlayerInfo);
  menu.HideInfo(*menu.BenchLineup->PlayerInfo);
  tour.Run(0.6f);
  tour.Tap(*menu.CourtLineup->CardCollection[0]->PlayerInfoMenuButton);
  tour.Snap("PlayerInfoMenu", 1.5f);
  tour.Tap("PlayerInfoMenu/TopBar/Back");
  tour.Run(0.5f);
  tour.Tap("LineupMenu/ChooseLogo");
  tour.Snap("ChooseLogoPopupUI", 1);
  // A logo not owned, tried on: its card offers to buy it.
  for (screens::GameItemUI* card : menu.TeamInformation->ChooseLogoPopup->LogoCollection) {
    if (card->IsActive && !card->IsInInventory) {
      tour.Tap(card->node());
      tour.Snap("ChooseLogoPopupUI_buy", 0.5f);
      break;
    }
  }
}

}  // namespace drive
