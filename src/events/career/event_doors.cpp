/*
 * Opens the leaderboard on today's tab, opens the trophy road, and hands the start-up's prize step
 * to the prize popup.
 */
#include "events/career/event_doors.h"

#include "events/career/career_menu.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {

void CareerDoors::ShowLeaderBoard() {
  LeaderBoardPopupUI& popup = *PopupHandler::Instance->LeaderBoardPopup;
  popup.ShowPopup();
  // Opening loads nothing; the first tab is today's board.
  popup.DayTab();
}

void CareerDoors::ShowCareer() { UiHandler::Instance->CareerMenu->ShowMenu(); }

// The popup keeps `done` and runs it after the prize is taken or declined, or at once when there
// is nothing to offer.
void PrizeStep::TakePrizes(engine::Action done) {
  UiHandler::Instance->TakePrizePopup->ShowPopup(std::move(done));
}

}  // namespace screens
