#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/hud/hud_control.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"
#include "tools/drive/rally_player.h"

namespace {

using Style = drive::RallyPlayer::Style;

match::GameHandler& Game() { return *match::GameHandler::ins; }

struct RallyJourney : test::Journey {
  void SetUp() override {
    game.LaunchAtHome();
    drive::StartEvenMatchFromHome(game);
  }
};

// Serves, sets to a chosen hitter, spikes at an aimed side and blocks, all by tapping what shows.
TEST_F(RallyJourney, TimedPlayerPlaysWholeRallies) {
  drive::RallyPlayer player(game, Style::Timed, 1);
  ASSERT_TRUE(player.PlayRallies(8));
  const drive::RallyPlayer::Tally& tally = player.tally();
  EXPECT_EQ(tally.Rallies(), 8);
  EXPECT_GT(tally.serves, 0);
  EXPECT_GT(tally.sets, 0);
  EXPECT_GT(tally.spikes, 0);
  EXPECT_GT(tally.blocks, 0);
  EXPECT_GT(tally.aims, tally.serves);
  EXPECT_GT(tally.won, 0);
}

// "Right" lands right of "Left" on the screen, from every landscape rig the user can switch to.
TEST_F(RallyJourney, RightAimsRightOnTheScreen) {
  drive::AwaitUserServe(game);
  game.Press("HudCanvas/Action", 1);
  game.Run(0.4f);
  for (int rig = 0; rig < 2; ++rig) {
    const auto screen_x = [&](const char* button) {
      game.Tap("HudCanvas/" + std::string(button));
      game.Run(0.5f);
      const engine::Camera& camera = *screens::GamePlayCamera::Instance->cam;
      return camera.WorldToScreenPoint(Game().LastTargetPos).x;
    };
    const float left = screen_x("Left");
    const float right = screen_x("Right");
    EXPECT_GT(right, left + 50) << "rig " << rig;
    Game().changeCameraType();
  }
  game.Release(1);
}

// Over whole matches against the same team: the figures behind this margin are in docs/match.md.
// Each style plays in games of its own.
TEST(RallySkill, TimingWinsMoreRalliesThanRandomPressing) {
  constexpr int kRallies = 24;
  const drive::SkillTrial trial{drive::PlayStyle(Style::Timed, kRallies, 7),
                                drive::PlayStyle(Style::Random, kRallies, 7)};
  EXPECT_GE(trial.timed.won, trial.random.won + kRallies / 4) << trial.Json();
}

}  // namespace
