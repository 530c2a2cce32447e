#include <cmath>

#include "core/services/scenes_manager.h"
#include "engine/input/input.h"
#include "engine/physics/sphere_body.h"
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "shell/theme/theme.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {

using Result = match::Algorithm::Result;
using Comparison = match::Algorithm::compareResult;

match::GameHandler& Game() { return *match::GameHandler::ins; }

constexpr const char* kReceiveRows[] = {"RSV_Bad", "RSV_Good", "RSV_No", "RSV_ToOppCourt", "RSV_ForOther"};
constexpr const char* kComparisons[] = {"muchMore", "more", "equal", "less", "muchLess"};

/// How many receives have come to `result` in this match; `Nan` counts them all.
int Decisions(Result result) {
  int count = 0;
  for (const match::Algorithm::AlgorithmStatics& tally : Game().AlgorithmRSV.statics) {
    if (result == Result::Nan || tally.res == result) count += tally.count;
  }
  return count;
}

struct TuningJourney : test::Journey {
  void SetUp() override {
    game.settings.Test = true;
    game.LaunchAtHome();
    drive::StartEvenMatchFromHome(game);
    drive::AwaitUserServe(game);
  }

  /// The vertical acceleration of the ball's flight between two frames of the serve, before anyone touches
  /// it.
  float ServeGravity() {
    game.RunUntil([] { return Game().BallHitCount == 1 && !Game().Ball->MyRig->IsKinematic(); }, "the serve");
    game.Step();
    const double start = game.world().Time();
    const float before = Game().Ball->MyRig->Velocity().y;
    game.Step();
    game.Step();
    EXPECT_EQ(Game().BallHitCount, 1) << "the serve was touched too soon to measure";
    return (Game().Ball->MyRig->Velocity().y - before) / static_cast<float>(game.world().Time() - start);
  }
};

// The receive table says "straight back over the net" and the serves fall softly: the next rally shows both.
TEST_F(TuningJourney, EditedShotAndWeightsShapeTheNextRally) {
  game.Tap("TestTools/Tune");
  EXPECT_EQ(game.world().TimeScale(), 0);
  EXPECT_FALSE(game.Shows("HudCanvas/Action")) << "the touch controls stay under the panel";
  EXPECT_EQ(game.TextOf("TestGamePlayEditorPanel/RSV_No/Name"), "RSV_No");
  for (const char* row : kReceiveRows) {
    for (const char* column : kComparisons)
      game.Type(std::string("TestGamePlayEditorPanel/") + row + "/" + column,
                row == std::string("RSV_ToOppCourt") ? "100" : "0");
  }
  game.Tap("TestGamePlayEditorPanel/Apply");
  EXPECT_GT(game.world().TimeScale(), 0);

  const std::vector<match::ShootPhysicParametrs> shots = Game().GamePhysicParametrs.list;
  game.Tap("TestTools/Shots");
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (shots[i].name.starts_with("SRV"))
      game.Type("RuntimeGamePhysicEdit/Shot[" + std::to_string(i) + "]/G", "-4.5");
  }
  game.Tap("RuntimeGamePhysicEdit/Apply");
  EXPECT_EQ(Game().GamePhysicParametrs.get("SRV")->g, -4.5f);
  EXPECT_EQ(Game().GamePhysicParametrs.get("SRV")->v, shots.front().v)
      << "untouched fields keep their numbers";

  game.Press("HudCanvas/Action");
  game.Run(0.5f);
  game.Release();
  EXPECT_NEAR(ServeGravity(), -4.5f, 0.05f);
  const int decided = Decisions(Result::Nan);
  game.RunUntil([&] { return Decisions(Result::Nan) > decided; }, "the receive");
  EXPECT_EQ(Decisions(Result::RSV_ToOppCourt), Decisions(Result::Nan));
}

// What is left empty or is no number changes nothing; a level of 0 becomes the card's lowest, 1.
TEST_F(TuningJourney, FieldsWithoutANumberChangeNothing) {
  model::PlayerClass& first = *Game().TeamA->PlayerCollection[0]->Player;
  const int risk = Game().PlayerTeam->RiskTh;
  const auto weight = [] { return Game().AlgorithmRSV.AllData[Result::RSV_Good].data[Comparison::equal]; };
  const int good = weight();
  game.Tap("TestTools/Tune");
  game.Type("TestGamePlayEditorPanel/team1/Player[0]/Level", "0");
  game.Tap("TestGamePlayEditorPanel/team1/Player[0]/Rarity/Str");
  game.Type("TestGamePlayEditorPanel/RSV_Good/equal", "");
  game.Type("TestGamePlayEditorPanel/riskyShoot", "lots");
  game.Tap("TestGamePlayEditorPanel/difficulty/Hard");
  game.Tap("TestGamePlayEditorPanel/AutoPlay");
  game.Tap("TestGamePlayEditorPanel/Apply");
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.rarity, model::PlayerRarity::Str);
  EXPECT_EQ(weight(), good);
  EXPECT_EQ(Game().PlayerTeam->RiskTh, risk);
  EXPECT_TRUE(Game().PlayerTeam->AutoPlay);
  EXPECT_EQ(game.world().display().target_frame_rate, 90) << "off is 90, not the scene's own rate";
  EXPECT_EQ(Game().MatchClass->DifficultyHandlerClass->difficultyLevel, match::DifficultyLevel::Hard);
}

// The fields of an open panel take the keys: neither an arrow nor an action key plays, or restarts the clock,
// under it. Apply gives the keys back.
TEST_F(TuningJourney, KeysUnderAnOpenPanelDoNotReachTheMatch) {
  using Event = engine::InputEvent::Type;
  const std::string direction = Game().View.HudButtonManager->LastDirSelected;
  for (const std::string panel : {"TestGamePlayEditorPanel", "RuntimeGamePhysicEdit"}) {
    SCOPED_TRACE(panel);
    game.Tap(panel == "RuntimeGamePhysicEdit" ? "TestTools/Shots" : "TestTools/Tune");
    if (panel == "TestGamePlayEditorPanel") game.Tap(panel + "/riskyShoot");
    for (const engine::Key key :
         {engine::Key::Left, engine::Key::Up, engine::Key::Down, engine::Key::Right}) {
      game.PressKey(key);
      game.Step();
    }
    game.world().input().Push({.type = Event::ButtonDown, .text = "Fire1"});
    game.Step();
    EXPECT_FALSE(Game().IsJoysticDown) << "Space pressed the action under the panel";
    game.world().input().Push({.type = Event::ButtonUp, .text = "Fire1"});
    game.Step();
    EXPECT_EQ(game.world().TimeScale(), 0) << "a key restarted the clock under the panel";
    EXPECT_EQ(Game().BallHitCount, 0) << "the serve went off under the panel";
    EXPECT_EQ(Game().View.HudButtonManager->LastDirSelected, direction);
    game.Tap(panel + "/Apply");
    EXPECT_GT(game.world().TimeScale(), 0);
  }
  game.world().input().Push({.type = engine::InputEvent::Type::ButtonDown, .text = "Fire1"});
  game.Step();
  EXPECT_TRUE(Game().IsJoysticDown) << "the keys play again once the panel is applied";
  game.world().input().Push({.type = engine::InputEvent::Type::ButtonUp, .text = "Fire1"});
  game.Step();
}

// Numbers typed far out of range are kept to what the match can take: a weight is that many draws in a bag,
// and a level is added to.
TEST_F(TuningJourney, TypedNumbersAreKeptInRange) {
  const auto weight = [](Comparison column) {
    return Game().AlgorithmRSV.AllData[Result::RSV_Good].data[column];
  };
  game.Tap("TestTools/Tune");
  game.Type("TestGamePlayEditorPanel/RSV_Good/equal", "5000000");
  game.Type("TestGamePlayEditorPanel/RSV_Good/less", "-40");
  game.Type("TestGamePlayEditorPanel/team1/Player[0]/Level", "2147483647");
  game.Type("TestGamePlayEditorPanel/team1/Player[1]/Level", "7");
  game.Tap("TestGamePlayEditorPanel/Apply");
  EXPECT_EQ(Game().TeamA->PlayerCollection[0]->Player->level, 10);
  EXPECT_EQ(Game().TeamA->PlayerCollection[1]->Player->level, 7) << "a level in range stands as typed";
  EXPECT_EQ(weight(Comparison::less), 0);
  // Ends the test before the next draw can fill a bag that size.
  ASSERT_EQ(weight(Comparison::equal), 1000);
}

// The HUD's test actions: a written score, a frozen ball, and the way out without the match-end screen.
TEST_F(TuningJourney, TestActionsWriteTheScoreAndLeave) {
  game.Tap("TestTools/Win");
  const match::Set& set = *Game().MatchClass->CurrentSet;
  const bool user_is_a = Game().PlayerTeamNames == match::TeamNames::TeamA;
  EXPECT_EQ(user_is_a ? set.TeamAPoints : set.TeamBPoints, 9);
  EXPECT_EQ(user_is_a ? set.TeamBPoints : set.TeamAPoints, 0);
  const bool frozen = Game().Ball->MyRig->IsKinematic();
  game.Tap("TestTools/BallStop");
  EXPECT_NE(Game().Ball->MyRig->IsKinematic(), frozen);
  game.Tap("TestTools/Menu");
  game.Await("HomeMenu");
  EXPECT_FALSE(game.Shows("MatchEndUI"));
  EXPECT_GT(game.world().TimeScale(), 0);
}

struct TestPanelOnEachShape : test::Journey, testing::WithParamInterface<int> {
  TestPanelOnEachShape() : Journey(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The testers' panel on the home screen keeps clear of the offer above it and the start button below it, and
// its texts keep clear of its edges.
TEST_P(TestPanelOnEachShape, StandsClearOfTheHomeScreenAndItsOwnEdges) {
  game.settings.Test = true;
  game.LaunchAtHome();
  const engine::Node& panel = game.Await("HomeMenu/TestPanel");
  game.Run(0.5f);
  const engine::Bounds box = panel.CanvasBounds();
  for (const char* other : {"HomeMenu/OfferUI", "HomeMenu/Play"}) {
    const engine::Node* node = game.Find(other);
    ASSERT_TRUE(node) << other;
    EXPECT_TRUE(box.Grown(4).Intersection(node->CanvasBounds()).Empty()) << other;
  }
  for (const char* text : {"TestButton", "TimeScaleLabel"}) {
    const engine::Bounds inner = panel.FindDescendant(text)->CanvasBounds();
    EXPECT_GE(inner.min.x - box.min.x, theme::kSmallGap) << text;
    EXPECT_GE(box.max.x - inner.max.x, theme::kSmallGap) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TestPanelOnEachShape, testing::Values(1280, 1600));

using OrdinaryBuild = test::Journey;

// An ordinary build has no test control anywhere, in the menus or in the match.
TEST_F(OrdinaryBuild, HasNoTestControls) {
  ASSERT_FALSE(game.settings.Test);
  game.LaunchAtHome();
  drive::StartEvenMatchFromHome(game);
  drive::AwaitUserServe(game);
  for (const char* scene : {core::kMenuScene, core::kMatchScene}) {
    const engine::Node* root = game.world().FindScene(scene);
    ASSERT_NE(root, nullptr) << scene;
    for (const char* name : {"TestTools", "TestGamePlayEditorPanel", "RuntimeGamePhysicEdit",
                             "HudTestActions", "HomeTestActions", "BuyTest", "AddCardTest"})
      EXPECT_EQ(root->FindDescendant(name), nullptr) << scene << " " << name;
  }
  EXPECT_FALSE(game.Shows("Difficulty"));
  EXPECT_FALSE(game.Shows("HomeMenu/TestPanel"));
}

}  // namespace
