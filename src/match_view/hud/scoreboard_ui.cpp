/*
 * Copies the match state onto the scoreboard's widgets. Init writes the names, kit colours and
 * logos, and hooks Refresh to the point and set events; Refresh rewrites the points, sets won and
 * serve marker from the match record. Both read `GameHandler::ins` unchecked, so the teams and the
 * current set must exist first.
 */
#include "match_view/hud/scoreboard_ui.h"

#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/team/team_handler.h"
#include "model/team/team_class.h"
#include "shell/catalogue/ui_option.h"

namespace screens {

namespace {

void ShowTeam(const model::TeamClass& team, ui::Text* name, ui::Image* colour, ui::Image* logo) {
  // A team's name is the user's own writing.
  name->SetText(engine::Literal(team.name));
  if (colour && team.homeKit) colour->color = core::Extention::GetColor(team.homeKit->color);
  if (logo) logo->SetSprite(UIOption().GetTeamLogo(team.logo));
}

}  // namespace

void ScoreboardUI::Init() {
  match::GameHandler& game = *match::GameHandler::ins;
  // The flag keeps a repeated Init from subscribing again, which would run Refresh twice per
  // event.
  if (!std::exchange(subscribed_, true) && match::GameEventSystem::instance) {
    auto& events = *match::GameEventSystem::instance;
    for (auto* signal : {&events.OnPointWin, &events.OnPointLose, &events.OnSetEnd})
      signal->Subscribe(*this, [this] { Refresh(); });
  }
  ShowTeam(*game.TeamA->Team, TeamAName, TeamAColor, TeamALogo);
  ShowTeam(*game.TeamB->Team, TeamBName, TeamBColor, TeamBLogo);
  Refresh();
  // Init never shows the board; that takes Enable.
  if (game.InTutorialStage) Disable();
}

void ScoreboardUI::Refresh() {
  const match::GameHandler& game = *match::GameHandler::ins;
  const match::MatchClass& record = *game.MatchClass;
  // The last scorer serves: after a TeamA point only A's marker is lit, and any other value lights
  // B's.
  const bool a_serves = game.LastScoredTeamName == match::TeamNames::TeamA;
  TeamAServeTurn->SetActive(a_serves);
  TeamBServeTurn->SetActive(!a_serves);
  TeamAPoints->SetText(std::to_string(record.CurrentSet->TeamAPoints));
  TeamBPoints->SetText(std::to_string(record.CurrentSet->TeamBPoints));
  if (TeamASet) TeamASet->SetText(std::to_string(record.TeamAWinSetNumber));
  if (TeamBSet) TeamBSet->SetText(std::to_string(record.TeamBWinSetNumber));
}

void ScoreboardUI::NextSet() {
  // Comes before Refresh, which reads `CurrentSet` afresh.
  match::GameHandler::ins->MatchClass->AddSet();
  Refresh();
}

}  // namespace screens
