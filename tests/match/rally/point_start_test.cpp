/*
 * Checks that a pose left pending from one point does not show up in the next. The test ends a
 * rally by hand, queues the scene on a chosen player, starts a new point and lets a second pass.
 * It is run for a player on the court and for one off it.
 */
#include <gtest/gtest.h>

#include "tests/match/rally/rally_scene.h"

namespace {

using match::PlayerAction;
using match::PlayerHandler;

enum class Who { Server, OffCourt };

class PointStart : public test::RallyScene, public testing::WithParamInterface<Who> {
 protected:
  PlayerHandler& Chosen() const {
    match::TeamHandler& server = side(game().LastScoredTeamName);
    return GetParam() == Who::Server ? *server.PlayerCollection[0] : *server.TeamPlayerRuls.OutPlayer;
  }
};

// The closing scene of the last point ends just as the next one starts, and its sad pose is still to come.
TEST_P(PointStart, DropsTheSceneOfTheLastPointThatWasStillToCome) {
  ASSERT_TRUE(RunUntil([] { return ball().IsInGame(); }));
  EndRally();
  PlayerHandler& player = Chosen();
  game().SetValuable(player, PlayerAction::SPK);
  player.acting = PlayerAction::CutScene;
  player.EndAnimationEvent();
  // With acting back at IDL, a CutScene seen at the end can only have been set after this line.
  player.acting = PlayerAction::IDL;

  game().StartNewPoint(false);
  RunFor(1);
  EXPECT_NE(player.acting, PlayerAction::CutScene);
}

INSTANTIATE_TEST_SUITE_P(Rally, PointStart, testing::Values(Who::Server, Who::OffCourt),
                         [](const testing::TestParamInfo<Who>& info) {
                           return info.param == Who::Server ? "Server" : "OffCourt";
                         });

}  // namespace
