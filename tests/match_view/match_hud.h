/// A regular match with its HUD, waiting for the user's serve, and short ways to its parts.
#pragma once

#include "match/game/game_handler.h"
#include "match_view/hud/hud_control.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace test {

struct AtTheServe : Journey {
  void SetUp() override {
    game.LaunchAtHome();
    drive::StartMatchFromHome(game);
    drive::AwaitUserServe(game);
  }

  static match::GameHandler& Match() { return *match::GameHandler::ins; }
  static screens::HUDControl& Hud() { return *screens::HUDControl::Instance; }
};

}  // namespace test
