#include "tools/drive/match_start.h"

#include "core/http/new_folder.h"
#include "core/services/scenes_manager.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/team/team_handler.h"

namespace drive {

void StartMatchFromHome(Driver& driver) {
  match::MatchHandler::Instance->FindMatch();
  driver.Step();
  driver.RunUntil([] { return core::NewFolder::Instance->RequestsInFlight() == 0; }, "an opponent");
  // A tutorial match loads at once; any other first shows the two teams.
  driver.RunUntil([&driver] { return match::GameHandler::ins || driver.Shows("PreMatchPopupUI/Start"); },
                  "the two teams");
  if (!match::GameHandler::ins) driver.Tap("PreMatchPopupUI/Start");
  driver.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
                  "both sides");
}

void AwaitUserServe(Driver& driver, float most_seconds) {
  driver.RunUntil(
      [&driver] {
        const match::GameHandler* game = match::GameHandler::ins;
        return game && game->PlayerTeam->LastAttakEnum == match::TeamHandler::AttakEnum::PSRV &&
               driver.Shows("HudCanvas/Action");
      },
      "the user's serve", most_seconds);
}

}  // namespace drive
