/*
 * Runs tweens on one node in a test world and compares the node's values at chosen moments. Time
 * moves only through world.Run, so each expected number follows from the seconds run so far, the
 * duration and the ease. Tweens that loop forever are killed or rewound where later steps need the
 * node to itself.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace engine {
namespace {

struct Tweens : testing::Test {
  test::TestWorld world;
  Node& node = world.root().AddChild("Target");
};

TEST_F(Tweens, ASequenceReadsEachStartValueWhenItsTurnComes) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(node.LocalPosition().x); };
  tween::Sequence(node)
      .Append(tween::LocalMoveX(node, 10, 1).SetEase(Ease::Linear))
      .Join(tween::Scale(node, 3, 2).SetEase(Ease::Linear))
      .AppendCallback(look)
      .Append(tween::LocalMoveX(node, 30, 1).SetEase(Ease::Linear))
      .SetDelay(1)
      .OnComplete(look);
  // One second of this is the delay, so the scale is halfway through its two seconds: from 1
  // towards 3, at 2.
  world.Run(2);
  EXPECT_NEAR(node.LocalScale().x, 2, 0.01);
  world.Run(1.5f);
  // The second move waits for the longer joined scale and starts at 3 s. Half a second in, it is
  // halfway from 10, not from the 0 that x had when the sequence was built.
  EXPECT_NEAR(node.LocalPosition().x, 20, 0.01);
  world.Run(5);
  EXPECT_THAT(seen, testing::ElementsAre(10, 30));
}

TEST_F(Tweens, LoopsRestartReturnOrAddUp) {
  // After 3.2 s the fourth loop is 0.2 done. Restart is at 2, Yoyo is on its way back at 10 - 2,
  // and Incremental has 30 behind it and stands at 32.
  const std::pair<LoopType, float> cases[] = {
      {LoopType::Restart, 2}, {LoopType::Yoyo, 8}, {LoopType::Incremental, 32}};
  for (const auto& [type, expected] : cases) {
    node.SetLocalX(0);
    const Tween tween = tween::LocalMoveX(node, 10, 1).SetEase(Ease::Linear).SetLoops(kForever, type);
    world.Run(3.2f);
    EXPECT_NEAR(node.LocalPosition().x, expected, 0.01);
    // It would loop forever and pull against the next case's tween.
    tween.Kill();
  }
}

TEST_F(Tweens, ALoopingSequenceCallsBackOnceALoopAndRewindsToItsStart) {
  int calls = 0;
  const Tween hint = tween::Sequence(node)
                         .AppendCallback([&] { ++calls; })
                         .Append(tween::Scale(node, 2, 0.25f))
                         .Append(tween::Scale(node, 5, 0.25f))
                         .AppendCallback([&] { calls += 100; })
                         .SetLoops(kForever);
  world.Run(1.9f, 10);
  // A loop lasts 0.5 s, so 1.9 s holds four starts and three ends: 4 + 3 * 100.
  EXPECT_EQ(calls, 304);
  hint.Rewind();
  world.Run(1);
  EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(Tweens, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  world.SetTimeScale(0);
  const Tween paused = tween::LocalMoveX(node, 1, 0.5f);
  tween::LocalMoveY(node, 1, 0.5f).Unscaled();
  world.Run(1);
  EXPECT_EQ(node.LocalPosition(), Vec3(0, 1, 0));
  // Completing jumps to the end value without needing time to pass.
  paused.Complete();
  EXPECT_EQ(node.LocalPosition().x, 1);
  EXPECT_FALSE(tween::IsTweening(node));
}

// A flash does its whole move in the first fifth of its time and stands still for the rest; looping, each
// loop ticks on from where the last one stood.
TEST_F(Tweens, AFlashMovesInABurstAndThenHolds) {
  tween::LocalMoveX(node, 10, 1).SetEase(Ease::Flash).SetLoops(kForever, LoopType::Incremental);
  world.Run(0.1f);
  // Halfway through the burst of 0.2 s, more than half the way is already covered.
  EXPECT_GT(node.LocalPosition().x, 7);
  EXPECT_LT(node.LocalPosition().x, 10);
  world.Run(0.15f);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
  world.Run(0.7f);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
  world.Run(0.3f);
  // At 1.25 s the second loop's burst is over as well, adding another 10.
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 20);
}

TEST_F(Tweens, AHalfTurnGoesTheWayOfItsSignAndAShakeEndsWhereItBegan) {
  tween::LocalRotate(node, {0, 0, -180}, 1).SetEase(Ease::Linear);
  tween::ShakePosition(node, Vec3(5), 0.4f);
  world.Run(0.5f);
  // Halfway to -180 is -90, which reads as 270; turning the other way would read 90.
  EXPECT_NEAR(node.LocalEulerAngles().z, 270, 0.1);
  // The shake ended at 0.4 s and must leave no remainder, hence the exact comparison.
  EXPECT_EQ(node.LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace engine
