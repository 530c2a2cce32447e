/*
 * Exercises how long things live in a running world: components, scenes, tasks, delayed calls,
 * tweens and subscriptions. The tests write words into a shared trace while the world is run by
 * hand, then compare the trace with the expected order. Fixed steps and Euler angles are checked
 * at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Recorder : Component {
  static inline Recorder* Instance = nullptr;

  explicit Recorder(Trace& into) : trace(into) {}
  void Awake() override {
    // Instance refers to this component from here on, and is expected to be null again once the
    // component has been destroyed.
    Publish(Instance);
    trace.push_back("awake");
  }
  void OnEnable() override { trace.push_back("enable"); }
  void Start() override { trace.push_back("start"); }
  void Update() override { Call(on_update); }
  void FixedUpdate() override { ++fixed_steps; }
  void OnDisable() override { trace.push_back("disable"); }
  void OnDestroy() override { trace.push_back("destroy"); }

  Trace& trace;
  Action on_update;
  int fixed_steps = 0;
};

// The wait and the word are taken by value, so the coroutine holds its own copies after the
// caller's temporaries are gone. The trace is only pointed to and must outlive the task.
Task Note(Trace* trace, Wait wait, std::string word) {
  co_await wait;
  trace->push_back(word);
}

struct Lifetime : testing::Test {
  // Declared before the world and so destroyed after it, which keeps the trace valid for whatever
  // still writes to it while the world is torn down.
  Trace trace;
  test::TestWorld world;
  Component& owner = world.Spawn<Component>();
};

TEST_F(Lifetime, AComponentWakesOnlyWhenItsAncestorsAreOn) {
  Node& parent = world.root().AddChild("Parent", false);
  parent.AddChild("Child").Add<Recorder>(trace);
  world.Run(0.1f);
  EXPECT_THAT(trace, IsEmpty());

  parent.SetActive(true);
  world.Run(0.1f);
  // Switching off and on again adds a disable and an enable, but no second awake or start.
  parent.SetActive(false);
  parent.SetActive(true);
  parent.Destroy();
  world.Run(0.1f);
  EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "disable", "enable", "disable", "destroy"));
  EXPECT_EQ(Recorder::Instance, nullptr);
}

TEST_F(Lifetime, ASceneCanBeReplacedFromItsOwnStep) {
  world.RegisterScene("Menu", [&](Node& scene) { scene.AddChild("Root").Add<Recorder>(trace); });
  world.LoadScene("Menu");
  world.Run(0.1f);
  const Ref<Recorder> first = Recorder::Instance;
  // The scene is unloaded while this very function runs inside its component's Update. The
  // replacement has no on_update, so the words appear once.
  first->on_update = [&] {
    world.UnloadScene("Menu");
    world.LoadScene("Menu");
    Recorder::Instance->trace.push_back("still readable");
  };
  world.Run(0.1f);
  EXPECT_FALSE(first);
  ASSERT_NE(Recorder::Instance, nullptr);
  EXPECT_THAT(trace, testing::Contains("still readable").Times(1));
}

TEST_F(Lifetime, NothingOutlivesItsOwner) {
  Signal<> signal;
  const auto note = [&] { trace.push_back("too late"); };
  owner.StartTask(Note(&trace, GameSeconds(0.1f), "task"));
  owner.StartBackgroundTask(Note(&trace, RealSeconds(0.1f), "background"));
  owner.Invoke(0.1f, note);
  tween::Scale(owner.node(), 2, 0.1f).OnComplete(note);
  tween::Sequence(owner).AppendInterval(0.1f).AppendCallback(note);
  signal.Subscribe(owner, note);
  const Action answer = owner.Guard(note);

  // The owner goes before any time has passed, so each of the seven callbacks set up above is
  // still pending; the last two are then fired by hand.
  owner.node().Destroy();
  world.Run(1);
  signal.Raise();
  answer();
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Lifetime, EachKindOfWaitIsStoppedByItsOwnMeans) {
  const auto start_all = [&] {
    trace.clear();
    owner.StartTask(Note(&trace, GameSeconds(0.1f), "task"));
    owner.Invoke(0.1f, [&] { trace.push_back("call"); });
    owner.StartBackgroundTask(Note(&trace, RealSeconds(0.1f), "background"));
  };
  start_all();
  owner.CancelInvoke();
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("task", "background"));

  start_all();
  // Switching the owner off ends its task for good. The delayed call survives, but it counts game
  // time and so waits while the time scale is 0; the background task counts real time and
  // finishes.
  owner.SetActive(false);
  world.SetTimeScale(0);
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("background"));
  world.SetTimeScale(1);
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("background", "call"));
}

Task StopSelf(Component* owner, Trace* trace) {
  co_await Note(trace, NextFrame(), "nested");
  // Stopping takes effect at the next wait, so the code up to the following co_await still runs.
  owner->StopAllTasks();
  trace->push_back("runs on");
  co_await NextFrame();
  trace->push_back("never");
}

TEST_F(Lifetime, ATaskThatStopsItselfRunsToItsNextWait) {
  const TaskHandle task = owner.StartTask(StopSelf(&owner, &trace));
  EXPECT_TRUE(task.Running());
  world.Run(1);
  EXPECT_THAT(trace, ElementsAre("nested", "runs on"));
  EXPECT_FALSE(task.Running());
}

Task AskThenFail(std::function<void(const int&)>* reply) {
  const int answer = co_await Answer<int>([&](auto callback) { *reply = callback; });
  throw std::runtime_error(std::to_string(answer));
}

TEST_F(Lifetime, AnAnswerResumesItsTaskAndAFailureIsLogged) {
  // Each logged line goes into the trace, so finding just "7" shows that the exception's text was
  // logged once and nothing else was.
  const LogHook hook([&](LogLevel, std::string_view line) { trace.emplace_back(line); });
  std::function<void(const int&)> reply;
  owner.StartTask(AskThenFail(&reply));
  world.Run(0.1f);
  reply(7);
  world.Run(0.1f);
  EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(Lifetime, ACallbackMayReplaceItself) {
  Action callback;
  // Clearing the callback would destroy the captured word while it is still needed, unless Call
  // keeps the function alive. Forty characters exceed the usual small-string buffer, so the word
  // lives on the heap. The second Call finds an empty callback and does nothing.
  callback = [&, word = std::string(40, 'a')] {
    callback = nullptr;
    trace.push_back(word);
  };
  Call(callback);
  Call(callback);
  EXPECT_THAT(trace, ElementsAre(std::string(40, 'a')));
}

TEST_F(Lifetime, FixedStepsFollowGameTimeAtAnyFrameRate) {
  for (const int rate : {20, 30, 90}) {
    Recorder& recorder = world.Spawn<Recorder>(trace);
    world.SetTimeScale(1.5f);
    world.Run(2, rate);
    // Two seconds at time scale 1.5 are 3 seconds of game time, which makes 150 steps of 0.02 s.
    EXPECT_NEAR(recorder.fixed_steps, 150, 1) << rate;
  }
}

TEST(Angles, ReadBackNormalisedInTheGamesFrame) {
  // Looking upwards is a negative pitch, and angles are read back from 0 to 360: 45 degrees up
  // gives 315.
  const Vec3 climbing_right = ToEuler(LookRotation({1, 1, 0}));
  EXPECT_NEAR(climbing_right.x, 315, 0.01);
  EXPECT_NEAR(climbing_right.y, 90, 0.01);
  EXPECT_NEAR(ToEuler(LookRotation(kUp)).x, 270, 0.01);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, -90, 10})), Vec3(340, 270, 10)), 0.01);
}

}  // namespace
}  // namespace engine
