/*
 * Puts a column of test buttons and two tuning panels over the match HUD when the build settings
 * ask for it. The buttons act on the running match through its global instances, looked up at each
 * press, so they do nothing while no match is there. The panels are created next to the buttons
 * and linked to them once the whole layer is built.
 */
#include "devtools/tuning/match_test_tools.h"

#include "core/config/build_settings.h"
#include "core/services/scenes_manager.h"
#include "devtools/fields.h"
#include "devtools/tuning/shot_panel.h"
#include "devtools/tuning/tuning_panel.h"
#include "engine/physics/sphere_body.h"
#include "engine/ui/elements.h"
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match_view/hud/hud_control.h"
#include "shell/theme/parts.h"

namespace devtools {
using namespace ui;
using namespace theme;
using namespace screens;

namespace {

// The button captions spell this score out, so a change here needs new captions too.
constexpr int kWinningScore = 9;
constexpr float kToolWidth = 150;
constexpr float kToolHeight = 46;
/// Under the difficulty label.
constexpr float kToolsTop = -176;

Element Tool(std::string name, const BoxStyle& style, const std::string& caption) {
  return ToolButton(std::move(name), style, caption, kToolWidth).Height(kToolHeight);
}

}  // namespace

void HudTestActions::SetScore(int user, int opponent) {
  match::GameHandler* game = match::GameHandler::ins;
  // Between sets, or before a match exists, there is no score to write and the press is ignored.
  if (!game || !game->MatchClass || !game->MatchClass->CurrentSet) return;
  match::Set& set = *game->MatchClass->CurrentSet;
  // Points are stored by team while the arguments are by side. For a win with the user on team B,
  // team A gets 0 and team B gets 9.
  const bool user_is_a = game->PlayerTeamNames == match::TeamNames::TeamA;
  set.TeamAPoints = user_is_a ? user : opponent;
  set.TeamBPoints = user_is_a ? opponent : user;
}

void HudTestActions::win() { SetScore(kWinningScore, 0); }

void HudTestActions::loss() { SetScore(0, kWinningScore); }

void HudTestActions::ballStop() {
  const match::GameHandler* game = match::GameHandler::ins;
  if (!game || !game->Ball || !game->Ball->MyRig) return;
  engine::SphereBody& body = *game->Ball->MyRig;
  // A toggle of the body's present state, so a second press undoes the first.
  body.SetKinematic(!body.IsKinematic());
}

void HudTestActions::SwithCamera() {
  if (screens::HUDControl::Instance) screens::HUDControl::Instance->SwithCamera();
}

void HudTestActions::BackToMenu() {
  // The scene switcher's way back also restarts the game clock, which a paused panel may have stopped.
  if (core::ScenesManager::Instance) core::ScenesManager::Instance->EndMatch();
}

Element Layout(HudTestActions& actions) {
  // The panel pointers are still null while this layout is built. The handlers therefore read them
  // through the actions object at the press instead of copying them now.
  const auto open = [&actions] {
    if (actions.Panel) actions.Panel->Show();
  };
  const auto shots = [&actions] {
    if (actions.Shots) actions.Shots->Show();
  };
  return Column(6, Tool("Tune", kSpecial, "Tuning").OnClick(open),
                Tool("Shots", kSpecial, "Shots").OnClick(shots),
                Tool("Win", kConfirm, "Win 9-0").OnClick(actions, &HudTestActions::win),
                Tool("Loss", kDanger, "Lose 0-9").OnClick(actions, &HudTestActions::loss),
                Tool("BallStop", kSecondary, "Ball stop").OnClick(actions, &HudTestActions::ballStop),
                Tool("Camera", kSecondary, "Camera").OnClick(actions, &HudTestActions::SwithCamera),
                Tool("Menu", kSecondary, "Menu").OnClick(actions, &HudTestActions::BackToMenu))
      .Named("HudTestActions")
      .Tagged(screens::kTechnicalTag)
      .Anchor(kTopLeft, kMargin, kToolsTop);
}

void AddMatchTestTools(engine::Node& scene) {
  if (!core::Settings().Test) return;
  // The HUD has to be in the scene already. Without it, or without its canvas, no tools are added
  // and nothing is reported.
  screens::HUDControl* hud = scene.GetInChildren<screens::HUDControl>();
  engine::Node* canvas = hud ? hud->node().FindDescendant("HudCanvas") : nullptr;
  if (!canvas) return;
  HudTestActions* actions = nullptr;
  TestGamePlayEditorPanel* panel = nullptr;
  RuntimeGamePhysicEdit* shots = nullptr;
  // The three pointers are filled by the binding during Build, so they may be dereferenced only
  // after this statement.
  engine::Node& tools =
      Layer("TestTools", Widget<HudTestActions>().Bind(actions),
            Widget<TestGamePlayEditorPanel>().Bind(panel), Widget<RuntimeGamePhysicEdit>().Bind(shots))
          .Build(*canvas);
  actions->Panel = panel;
  actions->Shots = shots;
  // The match-end screen puts the test tools away.
  hud->testPanel = &tools;
}

}  // namespace devtools
