/*
 * Runs matches without a window and checks how they are entered and left, then checks one piece of
 * player placement on a bare world. Each flow test prepares a HeadlessMatch, calls Start, lets it
 * run and then reads the message list, the scene or the match record. The record is reached
 * through MatchHandler::Instance, which exists once the HeadlessMatch has been constructed, so it
 * can be filled before Start.
 */
#include <gtest/gtest.h>

#include "core/services/scenes_manager.h"
#include "match/manager/match_handler.h"
#include "match/player/technique_controller.h"
#include "tests/support/test_world.h"
#include "tools/drive/headless_match.h"

namespace {

using engine::Vec3;

bool Shown(const drive::HeadlessMatch& match, std::string_view key) {
  return std::ranges::any_of(match.shell.messages,
                             [key](const core::Message& message) { return message.description == key; });
}

TEST(MatchFlow, ASideThatCannotBeSetUpEndsTheLoadingWithAMessageAndLeavesTheMatch) {
  drive::HeadlessMatch match({.squad = {"P01", "P02", "P03"}});
  EXPECT_FALSE(match.Start());
  EXPECT_TRUE(Shown(match, "MatchLoadFailed"));
  EXPECT_FALSE(match.shell.loading);
  match.Run(1);
  EXPECT_EQ(match.FindScene(core::kMatchScene), nullptr);
}

TEST(MatchFlow, AResumedSetThatIsAlreadyOverGoesToTheMatchEndClosedOnce) {
  drive::HeadlessMatch match({});
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  // TeamB wins every rally, so twelve points to none finish the set before the match has even
  // started.
  for (int point = 0; point < 12; ++point)
    record.AddPoint(match::TeamNames::TeamB, match::PointDetail::Attack);
  ASSERT_TRUE(record.IsSetEnd());

  ASSERT_TRUE(match.Start());
  EXPECT_TRUE(match.RunUntil([&] { return match.Ended(); }, 5));
  EXPECT_FALSE(Shown(match, "FakeMatch"));
  EXPECT_EQ(record.EndedSetCollection.size(), 1u);
  EXPECT_EQ(record.TeamBWinSetNumber, 1);
  EXPECT_TRUE(record.IsMatchValid());
}

TEST(Technique, TheActionPointIsBroughtOntoTheTargetAndTheFloorSpotReturned) {
  test::TestWorld world;
  auto& controller = world.Spawn<match::TechniqueController>();
  controller.node().SetPosition({2, 0.7f, -1});
  // The action point lies 0.4 beyond the node in x and z, so the node goes to 5 - 0.4 = 4.6 and 3
  // - 0.4 = 2.6. The height is 1 - 1.2 = -0.2, while the returned spot has height 0.
  const Vec3 spot = controller.GetPosWithAngl({2.4f, 1.2f, -0.6f}, {5, 1, 3});
  EXPECT_LT(glm::distance(spot, Vec3(4.6f, 0, 2.6f)), 1e-5f);
  EXPECT_LT(glm::distance(controller.node().Position(), Vec3(4.6f, -0.2f, 2.6f)), 1e-5f);
}

}  // namespace
