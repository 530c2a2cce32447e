/*
 * Steers the game from the home screen into a match, partly by taps and partly through
 * MatchHandler. FindOpponent starts the search and waits for its answer; EnterMatch passes the
 * popup and waits for both sides. StartEvenMatchFromHome changes the teams and the record between
 * the two. GameHandler::ins is null until the match scene exists, so the waits test it before they
 * use it.
 */
#include "tools/drive/match_start.h"

#include "core/http/new_folder.h"
#include "core/services/scenes_manager.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/team/team_handler.h"

namespace drive {

namespace {

void FindOpponent(Driver& driver) {
  match::MatchHandler::Instance->FindMatch();
  // Gives the search a frame to send its request; otherwise the count could still be 0 and the
  // wait would end at once.
  driver.Step();
  driver.RunUntil([] { return core::NewFolder::Instance->RequestsInFlight() == 0; }, "an opponent");
  // A tutorial match loads at once; any other first shows the two teams.
  driver.RunUntil([&driver] { return match::GameHandler::ins || driver.Shows("PreMatchPopupUI/Start"); },
                  "the two teams");
}

void EnterMatch(Driver& driver) {
  // A tutorial match has loaded by itself and shows no popup to tap.
  if (!match::GameHandler::ins) driver.Tap("PreMatchPopupUI/Start");
  driver.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
                  "both sides");
}

}  // namespace

void StartLessonFromHome(Driver& driver) {
  // Shows answers for the present frame only, so the prompts get a second to open before they are
  // asked for.
  driver.Run(1);
  if (driver.Shows("AssistantCoach")) {
    driver.Tap("AssistantCoach/Close");
    driver.AwaitGone("AssistantCoach");
    driver.Run(0.5f);
  }
  if (driver.Shows("TeamNamePopupUI")) {
    driver.Tap("TeamNamePopupUI/Close");
    driver.AwaitGone("TeamNamePopupUI");
  }
  if (driver.Shows("AssistantMask")) {
    driver.Tap("AssistantMask/Target");
  } else {
    match::MatchHandler::Instance->FindMatch();
  }
  driver.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
                  "the lesson");
}

void WinASetFromHome(Driver& driver) {
  StartMatchFromHome(driver);
  // Past the line-ups, whose skip button would stand over the screen.
  driver.RunUntil([&driver] { return driver.Shows("HudCanvas/Action") && !driver.Shows("Skip"); },
                  "the first rally", 60);
  // A reference, so that the points go into the manager's own record and not into a copy.
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  record.AddSet();
  match::GameHandler::ins->EndGame();
  driver.Await("MatchEndUI");
}

void StartMatchFromHome(Driver& driver) {
  FindOpponent(driver);
  EnterMatch(driver);
}

void StartEvenMatchFromHome(Driver& driver) {
  FindOpponent(driver);
  match::MatchHandler& manager = *match::MatchHandler::Instance;
  manager.TeamB.Team.Clone(manager.TeamA.Team);
  // With no steps to take, the level stays.
  const auto steady = std::make_shared<match::DifficultyHandlerClass>(match::DifficultyTarget::Loss,
                                                                      match::DifficultyLevel::Normall);
  manager.DifficultyHandlerClass = steady;
  // The record is made anew from the changed team and steering, under the Id it already had,
  // before EnterMatch goes on.
  manager.Match = match::MatchClass(manager.Match.Id, manager.TeamA.Team, manager.TeamB.Team,
                                    manager.DefultMatchOption, steady);
  EnterMatch(driver);
}

void AwaitUserServe(Driver& driver, float most_seconds) {
  driver.RunUntil(
      [&driver] {
        const match::GameHandler* game = match::GameHandler::ins;
        // PlayerTeam is used unchecked, so a game that exists must already have its sides, as it
        // has after StartMatchFromHome.
        return game && game->PlayerTeam->LastAttakEnum == match::TeamHandler::AttakEnum::PSRV &&
               driver.Shows("HudCanvas/Action");
      },
      "the user's serve", most_seconds);
}

}  // namespace drive
