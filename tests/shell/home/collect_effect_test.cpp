/*
 * Checks the effect that sends icons flying to a counter when something is earned, from the number
 * of icons to the cleaning up. A request becomes a running effect while the layer is on and waits
 * in a queue while it is off. Icons of every kind tested play the "Coin" sound, so the tests count
 * icons by counting that sound.
 */
#include <gmock/gmock.h>

#include "engine/json/value.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

TEST(CollectEffect, TheIconCountGrowsByBandsUpToThirty) {
  // The pairs sit on both sides of each edge: 1000 still gives 10 icons and 1001 gives 15. Up to
  // 10, there is one icon for each unit.
  const std::vector<std::pair<int, int>> bands = {{0, 0},      {1, 1},     {10, 10},   {11, 10},
                                                  {1000, 10},  {1001, 15}, {5000, 15}, {5001, 20},
                                                  {50000, 20}, {50001, 30}};
  for (const auto& [amount, icons] : bands) EXPECT_EQ(Collecting::CulcCountParticle(amount), icons) << amount;
  EXPECT_EQ(Collecting::RemoveCharecter("1,234 567.8", {",", ".", " "}), "12345678");
}

TEST(CollectEffect, TheIconTableReadsFromJsonAndFallsBackToItsFirstPair) {
  CollectionParametrGeneric<TypeParticle, std::string> table;
  table.Serialize(engine::json::Value::Parse(R"({})"));
  EXPECT_EQ(table.GetCount(), 0);
  // The fallback needs a first pair, so an empty table throws.
  EXPECT_THROW(table.GetData(TypeParticle::Gem), std::out_of_range);
  table.Serialize(engine::json::Value::Parse(
      R"({"parametrCollection": [{"TKey": "Coin", "YKey": "currency/Coin"}, {"TKey": "Gem", "YKey": "a"},
                                 {"TKey": "Gem", "YKey": "b"}]})"));
  // Gem is listed twice: the lookup returns the first entry, while IsCheckData also finds the
  // second.
  EXPECT_EQ(table.GetData(TypeParticle::Gem), "a");
  EXPECT_EQ(table.GetData(TypeParticle::Xp), "currency/Coin");
  EXPECT_TRUE(table.IsCheckData(TypeParticle::Gem, "b"));
  // The fallback does not make a kind count as present.
  EXPECT_FALSE(table.IsCheck(TypeParticle::Cup));
  EXPECT_THROW(table.Serialize(engine::json::Value::Parse(R"({"parametrCollection": 3})")),
               engine::json::Error);
}

struct Effect : test::Journey {
  // Launched here because the helpers below go through UiHandler::Instance.
  Effect() { game.Launch(); }

  CollectionController& effects() { return *UiHandler::Instance->CollectionController; }
  int Coins() { return game.fakes.audio.Count("Coin"); }
  engine::Node& Target() { return UiHandler::Instance->MenuCanvas->AddChild("Target"); }
};

TEST_F(Effect, IconsFlyToTheTargetEvenWithTheGameClockStoppedAndLeaveNothingBehind) {
  engine::Node& target = Target();
  target.SetPosition({300, 200, 0});
  // The effect must not depend on game time, which stands still from here on.
  game.world().SetTimeScale(0);
  effects().AddTask({TypeParticle::Coin, 800, engine::Vec3(0), &target});
  // No start is given, so the icons leave from the controller's default position.
  effects().AddTask({TypeParticle::Gem, 3, std::nullopt, &target});
  game.Run(0.6f);
  ASSERT_EQ(effects().Running().size(), 2);
  EXPECT_EQ(effects().Running()[1]->spawnLocation, effects().DefultPositionStart->Position());
  game.Run(4);
  // 800 coins fall in the band of 10 icons and 3 gems give 3, which makes 13.
  EXPECT_EQ(Coins(), 13);
  EXPECT_TRUE(effects().Running().empty());
  EXPECT_TRUE(effects().node().GetAllInChildren<Collecting>().empty());
}

TEST_F(Effect, NothingEarnedShowsNothingAndAGoneTargetDoesNotHoldTheEffect) {
  effects().AddTask({TypeParticle::Cup, 0, std::nullopt, nullptr});
  engine::Node& target = Target();
  effects().AddTask({TypeParticle::Ball, 4, std::nullopt, &target});
  game.Run(0.2f);
  // The target goes while the icons are in flight. All four still sound, and the effect ends.
  target.Destroy();
  game.Run(3);
  EXPECT_EQ(Coins(), 4);
  EXPECT_TRUE(effects().Running().empty());
}

TEST_F(Effect, RequestsWhileTheLayerIsOffPlayInOrderWhenItComesBack) {
  effects().SetActive(false);
  effects().AddTask({TypeParticle::Xp, 2, std::nullopt, nullptr});
  effects().AddTask({TypeParticle::Point, 5, std::nullopt, nullptr});
  game.Run(1);
  EXPECT_EQ(effects().TaskCollection.size(), 2);
  effects().SetActive(true);
  // Checked before any time has run: switching the layer on starts both waiting requests at once,
  // the oldest first.
  ASSERT_EQ(effects().Running().size(), 2);
  EXPECT_EQ(effects().Running()[0]->typeParticle, TypeParticle::Xp);
  EXPECT_TRUE(effects().TaskCollection.empty());
  game.Run(4);
  EXPECT_EQ(Coins(), 7);
}

TEST_F(Effect, AKindWithoutAnIconIsReported) {
  // Empties the whole table, because a single pair left in it would serve as the fallback and
  // nothing would be reported.
  effects().effect.objManager.objCollection.parametrCollection.clear();
  effects().AddTask({TypeParticle::CPoint, 5, std::nullopt, nullptr});
  ASSERT_EQ(game.errors.size(), 1);
  EXPECT_THAT(game.errors[0], testing::HasSubstr("Can't Find Object CPoint"));
  game.errors.clear();
  game.Run(0.1f);
  EXPECT_TRUE(effects().Running().empty());
}

}  // namespace
}  // namespace screens
