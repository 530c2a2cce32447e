/*
 * Checks that the ball arrives where and when its flight was predicted. The tests place the ball
 * first, since neither planning nor launching takes a starting point, then ask for a plan, launch
 * with the plan's angle and gravity, and run the world for the predicted time. A separate table
 * test looks up shots by name and expects fallback values.
 */
#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/ball/game_physic_parametrs.h"
#include "match/game/game_event_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

struct BallFlight : testing::Test {
  // Member initialisers run before this body, so the ball already exists when the event system is
  // spawned.
  BallFlight() { world.Spawn<match::GameEventSystem>(); }

  /// Where the ball is after flying `seconds` along the way it was launched on.
  Vec3 FlyFor(float seconds) {
    world.Run(seconds, kFps);
    return ball.Position();
  }

  static constexpr int kFps = 200;
  test::TestWorld world;
  match::Ball& ball = match::Ball::Create(world.root());
};

TEST_F(BallFlight, ASetAlmostStraightAboveTheSetterReachesItsPointInTheShortestTime) {
  // A pipe set after a receive that fell on the hitter's spot: the point is 1.45 m up and 1 cm across.
  const Vec3 point{2.70f, 3.15f, 0};
  ball.node().SetPosition({2.7f, 1.7f, -0.01f});
  const match::BallWay plan = ball.FindBestBallWay(2.55f, -4, point);
  EXPECT_NEAR(plan.time, 2.55f, 0.01f);
  // Taking -4 as plain acceleration, a rise of 1.45 m in 2.55 s needs about (1.45 + 2 * 2.55 *
  // 2.55) / 2.55 = 5.7 at launch.
  EXPECT_LT(plan.v0, 10);

  const match::BallWay& way =
      ball.SendToPos(point, plan.alpha, plan.gravity, true, match::BallShootType::Pipe);
  // SendToPos is not given the plan's speed, so it has to arrive at nearly the same one by itself.
  EXPECT_NEAR(way.v0, plan.v0, 0.05f);
  EXPECT_LT(glm::distance(FlyFor(way.time), point), 0.1f);
}

TEST_F(BallFlight, AnOrdinarySetIsTheFlattestWholeDegreeThatLastsLongEnough) {
  const Vec3 point{-3.5f, 3.0f, 4.0f};
  ball.node().SetPosition({-1.5f, 2.3f, -0.6f});
  const match::BallWay plan = ball.FindBestBallWay(1.7f, -4, point);
  EXPECT_GT(plan.time, 1.7f);
  EXPECT_LT(glm::distance(plan.fallpos, point), 0.3f);
  // The plan lasts longer than 1.7 s and one degree less does not, which pins it to the first
  // whole degree that is enough.
  const match::BallWay steeper_by_less = ball.SendToPosNoVellocirt(point, plan.alpha - 1, -4);
  EXPECT_LE(steeper_by_less.time, 1.7f) << "a flatter whole degree would have done";

  const match::BallWay& way =
      ball.SendToPos(point, plan.alpha, plan.gravity, true, match::BallShootType::Simple);
  EXPECT_LT(glm::distance(FlyFor(way.time), point), 0.1f);
}

TEST_F(BallFlight, ALaunchThatNeverLandsDropsAndIsPredictedStraightBelow) {
  const Vec3 from{4, 2.5f, -3};
  // A positive gravity never brings the ball down, and every ordered comparison with NaN is false,
  // so a plain test of the sign would miss the second case.
  for (const float gravity : {2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    ball.node().SetPosition(from);
    const match::BallWay& way = ball.SendToPos({-4, 1, 0}, 30, gravity, true, match::BallShootType::Simple);
    // The target is ignored: from (4, 2.5, -3) the ball has to end at x 4 and z -3 on the floor.
    EXPECT_EQ(way.fallpos, Vec3(from.x, ball.FloorY, from.z)) << gravity;
    EXPECT_EQ(way.tar, way.fallpos);
    EXPECT_LT(glm::distance(FlyFor(way.time), way.fallpos), 0.05f) << gravity;
  }
}

TEST(ShotTable, AMissingRecordFallsBackToItsFamilysShot) {
  // The first three letters alone do not settle the family: SPK-Critical shares -2 and -6 with
  // SPK, but SPK_Front gets 10 and -7.
  const struct {
    const char* name;
    float alpha, gravity;
  } cases[] = {{"SRV-Risky", 25, -7}, {"SPK", -2, -6},      {"SPK-Critical", -2, -6},
               {"SPK_Front", 10, -7}, {"RSV_Good", 70, -8}, {"BLK_Center", 70, -8}};
  const match::GamePhysicParametrs table;
  for (const auto& [name, alpha, gravity] : cases) {
    const match::ShootPhysicParametrs shot = table.Shot(name);
    // The shot carries the name that was asked for, even when its values come from the fallback.
    EXPECT_EQ(shot.name, name);
    EXPECT_EQ(shot.a, alpha) << name;
    EXPECT_EQ(shot.g, gravity) << name;
  }
}

}  // namespace
