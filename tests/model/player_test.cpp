/*
 * Checks how player cards get their numbers: powers become ratings and grow with level, values
 * that are read or set are held to their ranges, and Clone builds a card from a template and a
 * server answer. Tests that use Meta() create a ModelWorld first and put their configuration into
 * it, because the lookups read that shared data. The power, range and layout tests work on bare
 * values and need no world.
 */
#include <gmock/gmock.h>

#include "tests/support/model_world.h"

namespace model {
namespace {

using engine::json::Read;
using testing::ElementsAre;

TEST(PlayerPower, EachPostIsRatedByItsOwnFourPowers) {
  const PlayerPowerClass power{61, 70, 10, 20, 50, 80, 30, 99, 45};
  EXPECT_EQ(power.OverallRating(Post::S), 65);
  EXPECT_EQ(power.OverallRating(Post::OH), 35);
  EXPECT_EQ(power.OverallRating(Post::MB), 44);
  EXPECT_EQ(power.OverallRating(Post::OP), 44);
  EXPECT_EQ(power.OverallRating(Post::L), 47);
  EXPECT_EQ(power.Get(PlayerPowers::Spike), 20);
  EXPECT_EQ(power.Get(PlayerPowers::Communication), 80);
  EXPECT_EQ(power.SpikePower(), 32.5f);
  // With the other powers at zero the result is the full 60, so an unset power does not pull it
  // down.
  EXPECT_EQ((PlayerPowerClass{.spike = 60}.SpikePower()), 60);
}

TEST(PlayerPower, GrowthSkipsSpikeAndZeroAndStopsAtTheTop) {
  // At level 3 serve gains 6, three times the first step of 2, while jump stops at 99 and com
  // stays at 0 because a zero power does not grow.
  PlayerPowerClass power{.serve = 50, .spike = 60, .jump = 97, .levelUp = {2, 9}};
  power.SyncForLevel(3);
  EXPECT_THAT((std::array{power.serve, power.spike, power.jump, power.com}), ElementsAre(56, 60, 99, 0));
}

TEST(PlayerCard, ReadingAndTheSettersKeepValuesInRange) {
  const auto player =
      Read<PlayerClass>(R"({"Age":12,"Number":0,"Height":400,"Level":-1,"Power":{"Serve":120}})");
  EXPECT_THAT((std::array{player.age, player.number, player.height, player.level, player.power.serve}),
              ElementsAre(16, 1, 230, 1, 99));

  PlayerClass card;
  card.SetAge(15);
  card.SetHeight(231);
  card.SetWeight(49);
  card.SetNumber(100);
  card.SetCard(-3);
  EXPECT_THAT((std::array{card.age, card.height, card.weight, card.number, card.card}),
              ElementsAre(16, 230, 50, 99, 0));
  // Values already inside the range must come through unchanged.
  card.SetAge(42);
  card.SetHeight(160);
  card.SetWeight(150);
  EXPECT_THAT((std::array{card.age, card.height, card.weight}), ElementsAre(42, 160, 150));
}

TEST(PlayerCard, IsBuiltOnItsTemplateWithRemotePowersAndGrowth) {
  test::ModelWorld world;
  world.SetConfig("playerPowerData", R"([{"Id":"P02","Power":{"Serve":40,"Spike":41,"LevelUp":[3]}},
                                         {"Id":"P08","Power":{"Pass":77}}])");
  // The new powers have to be loaded before Clone, which takes its starting values from the
  // template.
  Meta().LoadRemoteConfig();

  PlayerClass card;
  ASSERT_TRUE(card.Clone(PlayerResponse{"k", "P02", 5, 4, -2, PlayerRarity::Pro, {{1, 3}}}));
  // Serve is 40 from the configuration plus 12 of growth, spike keeps its 41, and the card count
  // of -2 is raised to 0.
  EXPECT_THAT((std::array{card.power.serve, card.power.spike, card.card, card.ShowLevel()}),
              ElementsAre(52, 41, 0, 6));
  EXPECT_THAT(card.availableSkill.SkillCollection, ElementsAre(testing::Field(&PlayerSkillNode::node, 1),
                                                               testing::Field(&PlayerSkillNode::node, 3)));
  // Growth belongs to the card alone: the shared template still has 40, or the next card cloned
  // from it would start too high.
  EXPECT_EQ(Meta().PlayerDataControl.GetPlayer("P02")->power.serve, 40);
  EXPECT_EQ(Meta().TeamDataControl.TeamCollection[0].GetPlayer("P08")->power.pass, 77);

  // An unknown template makes Clone return false and report one analytics error.
  EXPECT_FALSE(card.Clone(PlayerResponse{.player_id = "nobody"}));
  EXPECT_EQ(world.fakes.analytics.errors.size(), 1u);
}

TEST(StaticData, EveryShippedTemplateIsCompleteAndOwnedByNoTeam) {
  const test::ModelWorld world;
  // An empty collection would let the loop below pass without checking anything.
  ASSERT_FALSE(Meta().PlayerDataControl.PlayerCollection.empty());
  for (const PlayerPtr& player : Meta().PlayerDataControl.PlayerCollection) {
    EXPECT_TRUE(CopyOf(player)) << player->id;
    EXPECT_EQ(player->pk, "") << player->id;
    for (const PlayerSkillNode& node : player->skillTree.SkillCollection)
      EXPECT_TRUE(node.SkillData) << node.key;
  }
  EXPECT_FALSE(Meta().SkillDataControl.Get("SuperRSV"));
}

TEST(StaticData, LevelTablesHoldTheirEndsAndAnEmptyOneGrantsNothing) {
  test::ModelWorld world;
  world.SetConfig("userLevelXp", "[100, 250, 500]");
  world.SetConfig("playerLevelData", R"({"Rki":{"card":[4,8],"coin":[50,120,999],"xp":[1]}})");
  EXPECT_EQ(Meta().GetUserLevelXp(0), 100);
  EXPECT_EQ(Meta().GetUserLevelXp(2), 250);
  EXPECT_EQ(Meta().GetUserLevelXp(7), 500);
  // Rarity None is answered from the Rki row. Level 25 is past the end and gives 120, the coin
  // entry beside the last card entry, not the 999 after it.
  EXPECT_EQ(Meta().GetPlayerLevelData(PlayerRarity::None, 25).coin, 120);

  PlayerClass card{.card = 4, .rarity = PlayerRarity::Rki};
  EXPECT_TRUE(card.IsCardFull());
  // Str has no row in the table, so there is no count to reach and the same four cards are not
  // full.
  card.rarity = PlayerRarity::Str;
  EXPECT_FALSE(card.IsCardFull());
}

TEST(SkillTree, Layout) {
  struct Case {
    const char* name;
    /// The parents of nodes 1, 2, ...
    std::vector<std::vector<int>> parents;
    std::vector<int> rows;
    std::vector<float> columns;
  };
  // Leaves stand two columns apart: in "binary" nodes 4, 5 and 3 get 1, 3 and 5, and node 2 sits
  // at 2 between its children. An absent parent leaves a node in row 0, and a cycle must still
  // come to an end.
  const Case cases[] = {
      {"binary", {{}, {1}, {1}, {2}, {2}}, {0, 1, 1, 2, 2}, {4, 2, 5, 1, 3}},
      {"three children", {{}, {1}, {1}, {1}, {3}, {3}}, {0, 1, 1, 1, 2, 2}, {3, 1, 4, 7, 3, 5}},
      {"four children", {{}, {1}, {1}, {1}, {1}}, {0, 1, 1, 1, 1}, {1, 1, 3, 5, 7}},
      {"shared child", {{}, {}, {1, 2}, {3}}, {0, 0, 1, 2}, {1, 4, 4, 4}},
      {"missing parent", {{}, {9}}, {0, 0}, {1, 1}},
      {"cycle", {{2}, {1}}, {2, 1}, {1, 1}},
  };
  for (const Case& example : cases) {
    PlayerSkillTree tree;
    for (const auto& parents : example.parents) {
      tree.SkillCollection.push_back(
          {.node = static_cast<int>(tree.SkillCollection.size()) + 1, .parent = parents});
    }
    tree.LayoutSkillTree();
    // The second call must give the same layout, so nothing may add up from the first.
    tree.LayoutSkillTree();
    for (std::size_t i = 0; i < example.rows.size(); ++i) {
      EXPECT_EQ(tree.SkillCollection[i].Row, example.rows[i]) << example.name << ' ' << i;
      EXPECT_EQ(tree.SkillCollection[i].Column, example.columns[i]) << example.name << ' ' << i;
    }
  }
}

}  // namespace
}  // namespace model
