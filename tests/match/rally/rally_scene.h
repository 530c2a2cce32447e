/// A match scene with no window, run on the virtual clock up to the moment a test wants to look at.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "match/ball/ball.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "tools/drive/headless_match.h"

namespace test {

class RallyScene : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(match.Start());
    game().PlayerTeam->AutoPlay = true;
  }

  static match::GameHandler& game() { return drive::HeadlessMatch::game(); }
  static match::Ball& ball() { return *game().Ball; }
  static match::TeamHandler& side(match::TeamNames name) { return game().Side(name); }

  /// False when it has not come true within a minute of game time.
  bool RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kMinuteOfFrames; ++frame, match.Step()) {
      if (condition()) return true;
    }
    return false;
  }
  void RunFor(float game_seconds) {
    const double end = match.Time() + game_seconds;
    while (match.Time() < end) match.Step();
  }

  /// The first player of either side for whom `condition` holds, once one does; null if none ever does.
  match::PlayerHandler* RunUntilPlayer(const std::function<bool(const match::PlayerHandler&)>& condition) {
    match::PlayerHandler* found = nullptr;
    RunUntil([&] {
      for (match::TeamHandler* team : {game().TeamA, game().TeamB}) {
        for (match::PlayerHandler* player : team->PlayerCollection) {
          if (condition(*player)) found = player;
        }
      }
      return found != nullptr;
    });
    return found;
  }

  /// The ball is out of play from now on. The score that would follow is left out, so nothing else moves on.
  static void EndRally() { ball().LastBallSate = match::BallState::Out; }

  drive::HeadlessMatch match{{.seed = 3}};

 private:
  static constexpr int kMinuteOfFrames = 60 * 30;
};

}  // namespace test
