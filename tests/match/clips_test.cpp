/*
 * Checks the animated models against what the match code expects of them: that states exist, raise
 * the right events in the right order, drive the movement curve, and bring the hand to the ball at
 * contact. Figure puts a model into the world and returns its animator. EventsOf then plays a
 * state through and collects its events, while Seek jumps to one moment of a state so that bones
 * can be measured there. Nothing advances unless the world is run.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/model_instance.h"
#include "match/player/technique_controller.h"
#include "match/view/arena_view.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;
using Names = std::vector<std::string>;

// Numbered("SRV", {0, 1, 2}) gives "SRV0", "SRV1" and "SRV2".
Names Numbered(const std::string& prefix, std::initializer_list<int> numbers) {
  Names names;
  for (const int number : numbers) names.push_back(prefix + std::to_string(number));
  return names;
}

struct Clips : testing::Test {
  engine::Animator& Figure(std::string_view model) {
    engine::Node* node = engine::InstantiateModel(world.root(), model);
    // The exception makes the test fail with the model's name, where going on would dereference
    // null.
    if (node == nullptr) throw std::runtime_error("no model " + std::string(model));
    return *node->Get<engine::Animator>();
  }

  /// The events that a state raises from its start, joined by spaces, with any value but 0 appended.
  std::string EventsOf(const std::string& state) {
    engine::Animator& athlete = Figure("Body_Base");
    // The text is shared by the whole fixture, so what the previous state raised has to go first.
    heard.clear();
    // An event "ChangeHandCollider" with value 1 is written as "ChangeHandCollider1 ", and with
    // value 0 as "ChangeHandCollider ". Each entry ends in a space, and so do the expected
    // strings.
    athlete.OnEvent.Subscribe(athlete, [this](const engine::AnimationEvent& event) {
      heard += event.name + (event.value != 0 ? std::to_string(event.value) : "") + " ";
    });
    athlete.Play(state, 0);
    // The extra 0.1 s lets an event at the very end of the state be raised as well.
    world.Run(athlete.CurrentLength() + 0.1f);
    return heard;
  }

  // Play takes its start as a fraction of the state's length, and CurrentLength speaks of the
  // current state. So the state is played once to make it current and a second time from the right
  // place: 0.5 s into a state of 2 s is a fraction of 0.25.
  static void Seek(engine::Animator& animator, const std::string& state, float seconds) {
    animator.Play(state);
    animator.Play(state, seconds / animator.CurrentLength());
  }

  test::TestWorld world;
  std::string heard;
};

TEST_F(Clips, EveryStateThatTheGamePlaysExists) {
  // The net's states come from the match code's own list, so a shake added there is checked
  // without a change here.
  const std::pair<const char*, Names> wanted[] = {
      {"Body_Base", Numbered("IDL_", {0, 1})},
      {"Body_Base", Numbered("IDL_RSV_Front_", {1, 2})},
      {"Body_Base", Numbered("IDL_RSV_Back_", {1, 2, 3, 4, 5})},
      {"Body_Base", Numbered("IDL_SRV_Front_", {1, 2, 3, 4, 5, 6})},
      {"Body_Base", Numbered("IDL_SRV_Back_", {1, 2, 3})},
      {"Body_Base", Numbered("IDL_Start_", {1, 2, 3, 4, 5, 6})},
      {"Body_Base", Numbered("Win_Point_", {1, 2, 7, 11, 13, 14, 15, 20})},
      {"Body_Base", Numbered("Loss_point_", {1, 2, 3})},
      {"Body_Base", {"Dance1", "Dance3", "Menu0", "Menu1", "Rotate", "PSRV0", "PSRV1", "PSRV2", "PSRV3"}},
      {"ServeBall", Numbered("PSRV", {0, 1, 2, 3})},
      {"ServeBall", Numbered("SRV", {0, 1, 2})},
      {"Net", {match::kNetShakes.begin(), match::kNetShakes.end()}},
      {"Referee", {"LeftTeamServe", "RightTeamServe", "LeftTeamWinPoint", "RightTeamWinPoint"}},
      {"Mascot", {"Idle_1", "Idle_2", "Idle_3", "Idle_4", "Dance_1", "Dance_2", "Dance_3", "walk"}},
  };
  for (const auto& [model, states] : wanted) {
    const engine::Animator& figure = Figure(model);
    for (const std::string& state : states) EXPECT_TRUE(figure.HasState(state)) << model << " " << state;
  }
}

TEST_F(Clips, ActionsRaiseTheEventsThatTheRallyWaitsFor) {
  // The strings are compared whole, so a missing, additional or reordered event fails the state.
  const std::pair<const char*, Names> expected[] = {
      {"ChangeHandCollider1 ChangeHandCollider EndAnimationEvent ",
       {"RSV_Middle", "RSV_Down", "RSV_Dig", "Dive", "Pass_SitDown", "BLK"}},
      {"CheckSPK EndAnimationEvent ", {"SPK", "SPK_InPlace"}},
      {"ServiceAnimEvent EndAnimationEvent ", Numbered("SRV", {0, 1, 2})},
      {"EndAnimationEvent ",
       {"RSV_MiddleEnd", "RSV_DownEnd", "RSV_DigEnd", "Pass_Down", "Pass_Down_Back", "Pass_Down_Front",
        "Pass_Up", "Pass_Up_Back", "Pass_Up_Front", "Pass_SitDown_Back"}},
      {"", {"Dance1", "Dance3"}},
  };
  for (const auto& [events, states] : expected) {
    for (const std::string& state : states) EXPECT_EQ(EventsOf(state), events) << state;
  }
}

TEST_F(Clips, RunsAndShufflesMoveThePlayer) {
  engine::Animator& athlete = Figure("Body_Base");
  for (const char* state :
       {"Front", "Back", "Left", "Right", "BLK_Move_L", "BLK_Move_R", "Blk_Run_L", "Blk_Run_R"}) {
    // Going back to idle first means that each movement is entered from the same state and not
    // from the movement before it.
    athlete.Play("IDL_0");
    athlete.Play(state);
    world.Run(1);
    EXPECT_GT(athlete.GetFloat("Curve"), 0) << state;
  }
}

TEST_F(Clips, HandIsAtTheActionPointAtContact) {
  engine::Animator& athlete = Figure("Body_Base");
  // The value has to be copied with auto: it lies inside the temporary result of parse, so a
  // reference to it would dangle after this statement.
  const auto techniques =
      nlohmann::json::parse(test::SharedAssets().ReadText("tuning/techniques.json"))["techniques"];
  ASSERT_FALSE(techniques.empty());
  for (const auto& technique : techniques) {
    const auto [x, y, z] = technique["actionPoint"].get<std::array<float, 3>>();
    // Receives and sets start early and meet the ball a lead later, at the game's speed of 1.
    const bool waits = technique["Type"] == "RSV" || technique["Type"] == "PAS";
    // For the other types both leads are 0, and the same moment is merely measured twice.
    for (const float lead : {0.0f, waits ? match::kContactLead : 0.0f}) {
      // Anim_Len is a time in seconds from the start of the state, and Seek turns it into a
      // fraction.
      Seek(athlete, technique["state"], technique["Anim_Len"].get<float>() + lead);
      EXPECT_LT(glm::distance(athlete.BonePosition("RightHand"), Vec3(x, y, z)), 0.15f)
          << technique["Technique_Name"] << " " << lead << " s after its length";
    }
  }
}

TEST_F(Clips, ServedBallMeetsTheHand) {
  engine::Animator& server = Figure("Body_Base");
  engine::Animator& ball = Figure("ServeBall");
  float gap = 0;
  // The handler runs while the world plays the serve. It poses the ball's figure at the time of
  // the event, so that both bones are measured at the same moment.
  server.OnEvent.Subscribe(server, [&](const engine::AnimationEvent& event) {
    if (event.name != "ServiceAnimEvent") return;
    // The server's state name is used for the ball too, so both models must name their serves
    // alike.
    Seek(ball, std::string(server.CurrentState()), event.time);
    gap = glm::distance(server.BonePosition("RightHand"), ball.BonePosition("FakeBallPoint"));
  });
  for (const std::string& serve : Numbered("SRV", {0, 1, 2})) {
    // Starting above the limit of 0.2 makes a serve fail if its event never comes, instead of
    // passing on the gap of the serve before.
    gap = 1;
    server.Play(serve);
    world.Run(server.CurrentLength());
    EXPECT_LT(gap, 0.2f) << serve;
  }
}

}  // namespace
