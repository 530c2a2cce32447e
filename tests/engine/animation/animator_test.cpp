/*
 * Drives an animator over a tiny two-node model, where the height of one node tells which clip is
 * playing and how far it has come. Tests that depend on time stepping run at 10, 30 and 240 frames
 * a second and must give the same result at each. The handler records event names in order and can
 * change state in the middle of a frame.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/assets/model_instance.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The events of "Rise" are out of order on purpose of the first test, and the one at 9 lies past
// the end of a one-second clip, where it fires as the clip ends.
constexpr const char* kStates = R"({"states": {
  "Rise": {"clip": "Rise", "curves": {"Curve": [[0.2, 0], [0.6, 1]]}, "when": {"Drop": "Hold"},
           "events": [{"time": 9, "name": "End"}, {"time": 0, "name": "Begin"}, {"time": 0.5, "name": "Hit"},
                      {"time": 0.51, "name": "After"}]},
  "Cycle": {"clip": "Rise", "loop": true, "speed": 25, "events": [{"time": 0, "name": "Lap"}]},
  "Lead": {"clip": "Rise", "next": "Hold"},
  "Hold": {"clip": "Hold", "events": [{"time": 0.02, "name": "Held"}]}}})";

/// "Rise" lifts the node "Head" from 0 to 1 in a second; "Hold" keeps it at 10.
std::shared_ptr<const AnimationSet> Lift() {
  auto model = std::make_shared<Model>();
  // The parent is an index into this same list, so "Nose" hangs one unit in front of "Head" and
  // follows it.
  model->nodes = {{.name = "Head"}, {.name = "Nose", .parent = 0, .rest = {.position = kForward}}};
  model->clips = {{"Rise", 1, {{"Head", {{0, 1}, {Vec4(0), Vec4(0, 1, 0, 0)}}}}},
                  {"Hold", 2, {{"Head", {{0}, {Vec4(0, 10, 0, 0)}}}}}};
  return std::make_shared<AnimationSet>(model, kStates);
}

struct Puppet {
  Puppet() {
    animator.OnEvent.Subscribe(animator, [this](const AnimationEvent& event) {
      events.push_back(event.name);
      if (event.name == "Hit") Call(on_hit);
    });
  }
  float Height() const { return animator.node().FindChild("Head")->Position().y; }

  // The animator lives in this world, so the world must be declared before the reference to it.
  test::TestWorld world;
  Animator& animator = *InstantiateModel(world.root(), Lift()).Get<Animator>();
  std::vector<std::string> events;
  Action on_hit;
};

class AtAnyFrameRate : public testing::TestWithParam<int>, protected Puppet {
 protected:
  void Pass(float seconds) { world.Run(seconds, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Animator, AtAnyFrameRate, testing::Values(10, 30, 240));

TEST_P(AtAnyFrameRate, EventsFireOnceInOrderAndSeeThePoseOfTheirMoment) {
  float height_at_hit = 0;
  on_hit = [&] { height_at_hit = Height(); };
  animator.SetSpeed(1.3f);
  animator.Play("Rise");
  Pass(3);
  EXPECT_THAT(events, ElementsAre("Begin", "Hit", "After", "End"));
  // At 10 frames a second and speed 1.3 the clip steps from 0.39 to 0.52, past both "Hit" and
  // "After". The handler must see the pose at 0.5, not the one at the end of the frame.
  EXPECT_FLOAT_EQ(height_at_hit, 0.5f);
  EXPECT_FLOAT_EQ(Height(), 1);
}

TEST_P(AtAnyFrameRate, AHandlerThatStartsAnotherStateEndsTheOldOneThere) {
  on_hit = [&] { animator.CrossFade("Hold", 0.5f); };
  animator.Play("Rise", 0.25f);
  Pass(1);
  // Starting at 0.25 skips "Begin", and leaving at "Hit" drops "After" and "End".
  EXPECT_THAT(events, ElementsAre("Hit", "Held"));
  // "Hit" comes after 0.25 s, which leaves 0.75 s of the two-second "Hold": 0.375. The rest of the
  // frame in which the state changed counts for the new state.
  EXPECT_NEAR(animator.NormalizedTime(), 0.375f, 1e-3);
}

TEST_P(AtAnyFrameRate, ALoopShorterThanAFrameLosesNoLap) {
  // At speed 25 a lap lasts 0.04 s, so a frame of 0.1 s holds two and a half. Two seconds run from
  // 0.5 to 50.5 laps and cross 50 starts; beginning halfway keeps the end clear of a boundary.
  animator.Play("Cycle", 0.5f);
  Pass(2);
  EXPECT_EQ(events.size(), 50);
}

class AnimatorTest : public testing::Test, protected Puppet {};

TEST_F(AnimatorTest, ACrossFadeTakesAShareOfTheStateItLeavesAndSurvivesAnInterruption) {
  animator.Play("Hold");
  // The share is of the two-second "Hold", so the fade takes 0.4 s. After 0.2 s it is half done:
  // the mean of 10 and 0.2 is 5.1.
  animator.CrossFade("Lead", 0.2f);
  EXPECT_EQ(animator.CurrentState(), "Lead");
  world.Run(0.2f);
  EXPECT_NEAR(Height(), 5.1f, 1e-3);
  animator.CrossFade("Hold", 0.1f);
  // A new fade starts from the blended pose on show, so the height does not jump.
  EXPECT_NEAR(Height(), 5.1f, 1e-3);
  world.Run(0.12f);
  EXPECT_FLOAT_EQ(Height(), 10);
}

TEST_F(AnimatorTest, StatesFollowOnByThemselvesAndByParameters) {
  animator.Play("Lead");
  world.Run(1.1f);
  EXPECT_EQ(animator.CurrentState(), "Hold");

  // The trigger is set while "Hold" plays and waits until "Rise", the state that asks for it. The
  // second round finds it spent, whereas the bool set later stays on.
  animator.SetTrigger("Drop");
  for (const char* expected : {"Hold", "Rise"}) {
    animator.Play("Rise");
    world.Run(0.1f);
    EXPECT_EQ(animator.CurrentState(), expected) << "a trigger is used up";
  }
  animator.SetBool("Drop", true);
  world.Run(0.1f);
  animator.Play("NoSuchState");
  EXPECT_EQ(animator.CurrentState(), "Hold");
}

TEST_F(AnimatorTest, CurvesFollowTheClipAndAFrozenGameRaisesNothing) {
  animator.Play("Rise", 0.5f);
  world.SetTimeScale(0);
  world.Run(1);
  EXPECT_THAT(events, IsEmpty());
  // The curve rises from 0 at 0.2 to 1 at 0.6, so at 0.5 it stands at 0.3 / 0.4. A state without
  // that curve reads 0.
  EXPECT_FLOAT_EQ(animator.GetFloat("Curve"), 0.75f);
  animator.Play("Hold");
  EXPECT_EQ(animator.GetFloat("Curve"), 0);
}

TEST_F(AnimatorTest, SocketsFollowTheirBoneInTheWorldAndTheHeadTurnsByItsWeight) {
  animator.node().SetLocalScale(2);
  animator.node().SetLocalEulerAngles({0, 90, 0});
  const Node& nose = animator.Socket("Nose");
  animator.Play("Hold");
  // The nose is at (0, 10, 1) in the model; doubled and turned by 90 degrees, that is (2, 20, 0).
  // No frame runs first, so starting a state must pose the nodes at once.
  EXPECT_LT(glm::distance(nose.Position(), Vec3(2, 20, 0)), 1e-4);

  // The target lies at 150 degrees and the head faces 90, so half the weight turns it to 120.
  animator.SetLookAt(0.5f, Vec3(0, 20, 0) + FromEuler({0, 150, 0}) * kForward);
  world.Run(0.02f);
  EXPECT_NEAR(nose.EulerAngles().y, 120, 0.01);
  EXPECT_LT(glm::distance(nose.Position(), animator.BonePosition("Nose")), 1e-4);
}

}  // namespace
}  // namespace engine
