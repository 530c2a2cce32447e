/*
 * Checks that a hand already committed to the ball counts as a touch only if the side may still
 * play it. A match runs until some player is about to set or spike, the team's hit count is noted,
 * Meanwhile changes the situation, and the match runs on. The count must then have grown by
 * TouchesCounted, which is one or zero depending on the test parameter.
 */
#include <gtest/gtest.h>

#include "engine/physics/sphere_body.h"
#include "tests/match/rally/rally_scene.h"

namespace {

using match::PlayerAction;
using match::PlayerHandler;
using match::TeamHandler;

enum class Then { SidePlaysIt, SideIgnoresIt, PointEnds };

// The enum value is the index into the names, so both lists must keep the same order.
std::string NameOf(const testing::TestParamInfo<Then>& info) {
  constexpr const char* kNames[] = {"SidePlaysIt", "SideIgnoresIt", "PointEnds"};
  return kNames[static_cast<int>(info.param)];
}

/// A hand that is timed to meet the ball, and what happens before it does.
class TimedContact : public test::RallyScene, public testing::WithParamInterface<Then> {
 protected:
  // SidePlaysIt changes nothing here. The other two cases alter the state after the hand is
  // committed, so the check has to be made at the moment of contact.
  void Meanwhile(TeamHandler& team) const {
    if (GetParam() == Then::SideIgnoresIt) team.LastAttakEnum = TeamHandler::AttakEnum::BLK;
    if (GetParam() == Then::PointEnds) EndRally();
  }
  int TouchesCounted() const { return GetParam() == Then::SidePlaysIt ? 1 : 0; }
};

class TimedSet : public TimedContact {};
class ArmedSpike : public TimedContact {};

TEST_P(TimedSet, StopsTheBallOnlyForATouchThatIsPlayedWhileTheBallIsInPlay) {
  PlayerHandler* setter = RunUntilPlayer(
      [](const PlayerHandler& player) { return player.BallCollideHandWithtimeCoroutine.Running(); });
  ASSERT_NE(setter, nullptr);
  TeamHandler& team = *setter->TeamHandler;
  // Noted before Meanwhile and compared as a difference, because the side may already have touched
  // the ball in this rally.
  const int touches = team.BallHitCount;
  Meanwhile(team);

  ASSERT_TRUE(RunUntil([&] { return !setter->BallCollideHandWithtimeCoroutine.Running(); }));
  EXPECT_EQ(team.BallHitCount, touches + TouchesCounted());
  // A played set is sent on at once; an unplayed one must not hang in the air.
  EXPECT_FALSE(ball().MyRig->IsKinematic());
}

TEST_P(ArmedSpike, MeetsTheBallOnlyWhileItIsInPlay) {
  PlayerHandler* hitter = RunUntilPlayer([](const PlayerHandler& player) {
    return player.TeamHandler->LastPassTargetHitter == &player && player.acting == PlayerAction::SPK;
  });
  ASSERT_NE(hitter, nullptr);
  TeamHandler& team = *hitter->TeamHandler;
  const int touches = team.BallHitCount;
  Meanwhile(team);

  RunFor(1);
  EXPECT_EQ(team.BallHitCount, touches + TouchesCounted());
}

INSTANTIATE_TEST_SUITE_P(Rally, TimedSet,
                         testing::Values(Then::SidePlaysIt, Then::SideIgnoresIt, Then::PointEnds), NameOf);
INSTANTIATE_TEST_SUITE_P(Rally, ArmedSpike, testing::Values(Then::SidePlaysIt, Then::PointEnds), NameOf);

}  // namespace
