/*
 * Checks the rules of the match on plain data, with no scene and no ball. Sets and matches are
 * built from short strings of rally winners, then read back as scores, as saved text or after
 * being loaded again. The tests on difficulty and outcomes feed small JSON tables to the code and
 * compare the choices it makes, with random ones drawn many times and held to a range. Tests that
 * touch the saved preferences or the profile create a ModelWorld first.
 */
#include <gmock/gmock.h>

#include "match/rules/algorithm.h"
#include "match/rules/match_class.h"
#include "match/rules/player_statics.h"
#include "tests/support/model_world.h"

namespace match {
namespace {

using enum DifficultyTarget;
using engine::json::Read;
using testing::ElementsAre;

MatchClass NewMatch(const MatchOption& option) {
  return {"rival", {}, {}, option, std::make_shared<DifficultyHandlerClass>()};
}

// Each letter is one rally: 'A' is a point for TeamA and any other letter one for TeamB, each
// scored as an attack.
void Play(MatchClass& match, std::string_view rallies) {
  for (const char winner : rallies) {
    match.AddPoint(winner == 'A' ? TeamNames::TeamA : TeamNames::TeamB, PointDetail::Attack);
  }
}

TEST(SetScore, EndAndValidity) {
  struct Case {
    int a, b;
    // The length of the rally sequence, kept apart from the points so that a record can contradict
    // itself: 25:20 with 44 rallies is invalid because 25 + 20 is 45.
    std::size_t rallies;
    bool ended, valid;
  };
  // A set ends at 25 with a lead of two, so 25:24 goes on. 25:28 is over but invalid, since play
  // would have stopped at 25:27. 24:22 is invalid with matching rallies, as nobody has reached 25.
  for (const Case& score : {Case{25, 23, 48, true, true},
                            {25, 24, 49, false, true},
                            {25, 27, 52, true, true},
                            {30, 29, 59, false, true},
                            {25, 28, 53, true, false},
                            {25, 20, 44, true, false},
                            {24, 22, 46, false, false},
                            {3, 25, 28, true, true}}) {
    Set set;
    set.TeamAPoints = score.a;
    set.TeamBPoints = score.b;
    set.PointSequence.resize(score.rallies);
    EXPECT_EQ(set.IsSetEnd(), score.ended) << score.a << ':' << score.b;
    EXPECT_EQ(set.IsSetValid(), score.valid) << score.a << ':' << score.b;
  }
}

TEST(MatchRecord, TheDecidingSetIsShorterAndClosesOnce) {
  const test::ModelWorld world;
  // The options read as two sets to win, three points for a set and two for the deciding one. At
  // one set each the third set is the deciding one, so its target is 2.
  MatchClass match = NewMatch({2, 3, 2});
  EXPECT_FALSE(match.IsMatchValid());
  std::vector<int> targets;
  for (const char* set : {"ABAA", "BBB", "AA"}) {
    targets.push_back(match.CurrentSet->SetMaxPoint);
    Play(match, set);
    match.AddSet();
  }
  // One call more than there are sets, made after the match is won. It must add nothing to the
  // sequence or the totals.
  match.AddSet();
  EXPECT_THAT(targets, ElementsAre(3, 3, 2));
  EXPECT_TRUE(match.IsMatchEnd() && match.IsMatchValid() && match.IsMatchWiner(TeamNames::TeamA));
  EXPECT_EQ(match.GetPointSequenceString(), "1:ABAA-2:BBB-3:AA-");
  // TeamA has 3 + 0 + 2 = 5 points over the three sets and TeamB has 1 + 3 + 0 = 4.
  EXPECT_EQ(match.GetTotalPoints(true), 5);
  EXPECT_EQ(match.GetTotalDetails(false, PointDetail::Attack), 4);
}

TEST(MatchRecord, IsSavedAfterEveryRallyWithoutItsRules) {
  const test::ModelWorld world;
  // With a single set to win, the first set is already the deciding one. That is why SetMaxPoint
  // is saved as 2 and not 12.
  MatchClass played = NewMatch({1, 12, 2});
  Play(played, "AB");
  EXPECT_EQ(
      platform::Prefs().GetString("match_data"),
      R"({"Id":"rival","TeamA":"","TeamB":"","TeamAWinSetNumber":0,"TeamBWinSetNumber":0,"CurrentSet":{)"
      R"("TeamAPoints":1,"TeamBPoints":1,"SetMaxPoint":2,"PointSequence":[true,false],)"
      R"("TeamAPointsDetail":{"Attack":1,"Block":0,"Serve":0,"Error":0},)"
      R"("TeamBPointsDetail":{"Attack":1,"Block":0,"Serve":0,"Error":0}},"EndedSetCollection":[]})");

  MatchClass resumed = NewMatch({5, 7, 7});
  resumed.Load();
  // The second load meets a record with another Id, which must be ignored as a whole. The rallies
  // from the first load stay, and the options remain those the match was created with.
  platform::Prefs().SetString("match_data", R"({"Id":"other","CurrentSet":7})");
  resumed.Load();
  EXPECT_EQ(resumed.Id, "rival");
  EXPECT_EQ(resumed.CurrentSet->GetPointSequenceString(), "AB");
  EXPECT_EQ(resumed.Option.SetNumber, 5);
}

TEST(MatchRecord, AResumedSetThatIsOverIsClosedExactlyOnce) {
  const test::ModelWorld world;
  for (const int sets_to_win : {1, 3}) {
    MatchClass match = NewMatch({sets_to_win, 2, 2});
    Play(match, "A");
    EXPECT_FALSE(match.IsPlayedOut());
    Play(match, "A");
    // Each pass loads the record and closes the set, as two restarts in a row would. The win must
    // still be counted once.
    for (int restart = 0; restart < 2; ++restart) {
      match.Load();
      EXPECT_TRUE(match.IsPlayedOut());
      match.CloseFinishedSet();
    }
    EXPECT_EQ(match.TeamAWinSetNumber, 1);
    EXPECT_EQ(match.ResultSet().TeamAPoints, 2);
  }
}

TEST(Steering, EachEntryFiresOnceAtItsLeadingScore) {
  using enum DifficultyLevel;
  // A level may be given by name or by number. Two entries share the score 5, so the second can
  // fire after the first is used up.
  auto tables = Read<difficultyStepData>(R"({"LossCondition":[
    {"point":5,"steps":[{"level":"Easy","min":2,"max":9},{"level":"Pro","min":-9,"max":9}]},
    {"point":5,"steps":[{"level":3,"min":1,"max":1}]},
    {"point":6,"steps":[{"level":"Noob","min":7,"max":9}]}]})");
  DifficultyHandlerClass steering(Loss, Normall);
  steering.LossCondition = tables.LossCondition;
  std::vector<float> factors;
  // At 4:3 no entry applies and the factor stays 1. At 5:3 the lead of 2 fits the first entry, and
  // at 5:4 the lead of 1 fits the second. At 5:5 both are spent, and at 6:5 the lead of 1 is below
  // the minimum of 7, so 0.8 stays.
  for (const auto [robot, user] : {std::array{4, 3}, {5, 3}, {5, 4}, {5, 5}, {6, 5}}) {
    steering.Adjast(robot, user);
    factors.push_back(steering.getCurrentPowerPowerCoefficient());
  }
  EXPECT_THAT(factors, ElementsAre(1, 2, 0.8f, 0.8f, 0.8f));
  // The entry for 6 counts as used although none of its steps fitted.
  EXPECT_FALSE(steering.FindCondition(6));
  // Resetting the tables frees the entry for the handler too, so the assigned LossCondition still
  // refers to the same entries and is not a deep copy.
  tables.reset();
  EXPECT_TRUE(steering.FindCondition(6));
}

TEST(TargetSelector, FirstMatchingRuleDecidesUnlessANewStarForcesAWin) {
  const test::ModelWorld world;
  DifficultySelectorClass selector;
  // The first two rules, with an unknown variable and an empty range, must be passed over without
  // an error.
  selector.Ruls = Read<std::vector<DifficultySelectorRuleClass>>(R"([
    {"var":"Mood","range":[0],"chance":{"loss":100}}, {"var":"Match","range":[],"chance":{"loss":100}},
    {"var":"Match","range":[0,9],"chance":{"loss":100}}, {"var":"WinStick","range":[2],"chance":{"loss":100}},
    {"var":"LossStick","range":[1,1],"chance":{"win":100,"loss":100}}])");
  platform::Prefs().SetInt(model::kForceLossKey, 11);
  EXPECT_EQ(selector.Select(), Loss);
  platform::Prefs().SetInt(model::kForceLossKey, 10);
  for (int match = 0; match < 4; ++match) selector.Select();
  // Five selections leave four results, and the loss chosen under 11 is not at their head. The
  // third is a loss because two wins in a row meet the WinStick rule.
  EXPECT_THAT(selector.SequencyResult, ElementsAre(Win, Win, Loss, Win));
}

TEST(TargetSelector, DrawsByWeight) {
  const test::TestWorld world;
  int wins = 0;
  for (int draw = 0; draw < 2000; ++draw)
    wins += DifficultySelectorRuleClass{.chance = {30, 70}}.Select() == Win;
  // A weight of 30 against 70 gives 2000 * 0.3 = 600 wins on average. The spread is about 20, so a
  // margin of 80 leaves chance little room to fail the test.
  EXPECT_NEAR(wins, 600, 80);
  EXPECT_EQ(DifficultySelectorRuleClass().Select(), Win);
}

TEST(TargetSelector, BuiltInChoice) {
  struct Case {
    int played, win_rate;
    std::vector<DifficultyTarget> history;
    DifficultyTarget expected;
  };
  const test::ModelWorld world;
  // No rules are set, so the selector falls back on its own choice. Three equal results in a row
  // are answered with the opposite, while two losses are not enough to turn a win rate of 0 into a
  // win.
  for (const Case& example : {Case{4, 50, {}, Loss},
                              {10, 50, {Win, Win, Win}, Loss},
                              {10, 0, {Loss, Loss, Loss}, Win},
                              {10, 0, {Loss, Loss}, Loss},
                              {10, 50, {Win, Loss, Win, Win}, Win}}) {
    model::UserProfile().userMetaData.gamePlayedCount = example.played;
    DifficultySelectorClass selector;
    selector.WinRate = example.win_rate;
    selector.SequencyResult = example.history;
    EXPECT_EQ(selector.Select(), example.expected);
    // The built-in choice leaves the history as it was.
    EXPECT_EQ(selector.SequencyResult, example.history);
  }
}

TEST(Outcome, ComparisonIsRelativeToTheFirstPower) {
  using enum Algorithm::compareResult;
  // The difference is divided by the first power, so order matters: 100 against 86.5 is 13.5
  // percent and only more, but 86.5 against 100 is 15.6 percent and muchLess. A first power of
  // zero must still give an answer.
  const std::tuple<float, float, Algorithm::compareResult> cases[] = {
      {100, 95, equal},  {100, 94, more},       {100, 84, muchMore}, {87, 100, less},
      {100, 86.5, more}, {86.5, 100, muchLess}, {0, 0, equal},       {0, 1, muchLess}};
  for (const auto& [a, b, expected] : cases) EXPECT_EQ(Algorithm().compare(a, b), expected) << a << ' ' << b;
}

TEST(Outcome, DrawsItsOwnSituationByWeightAndNeverHangs) {
  using enum Algorithm::Result;
  const test::TestWorld world;
  // For equal powers the weights 1 and 3 make RSV_No come up in 1500 of 2000 draws. BLK_Center
  // belongs to the other situation and must not take part, however large its weight.
  const char* table = R"({"RSV_Bad":{"equal":1,"less":-4},"RSV_No":{"equal":3},"BLK_Center":{"equal":50}})";
  const AbilityPower ability;
  Algorithm receive;
  Algorithm block;
  receive.initilize(table, ability, false, Algorithm::Situation::RSV);
  block.initilize("", ability, false, Algorithm::Situation::BLK);

  int misses = 0;
  for (int draw = 0; draw < 2000; ++draw) misses += receive.MakeDecision(50, 50) == RSV_No;
  EXPECT_NEAR(misses, 1500, 80);
  EXPECT_EQ(receive.statics.size(), 2u);
  // The third argument rules out RSV_No, which leaves RSV_Bad as the one weighted outcome.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(receive.MakeDecision(50, 50, RSV_No), RSV_Bad);
  // 90 against 100 is 11 percent less, where the table holds only a negative weight. With nothing
  // to draw, the default RSV_Good comes back.
  EXPECT_EQ(receive.MakeDecision(90, 100), RSV_Good);
  EXPECT_EQ(block.MakeDecision(50, 50), BLK_No);
}

TEST(Outcome, AMissingTableKeepsTheStepsAndAMissingKeyZeroesThem) {
  AbilityPower ability;
  ability.initilize("", false);
  EXPECT_EQ(ability.step2, 15);
  ability.initilize(R"({"compareStep":{"step1":8},"algorithm":{"Pro":[40,55,70]}})", false);
  EXPECT_EQ(ability.step1, 8);
  EXPECT_EQ(ability.step2, 0);
  // Nine is beyond the three values listed for Pro, so the last one is used. A rarity with no list
  // gives -1.
  EXPECT_EQ(ability.GetAlgoritmPlayerPower(model::PlayerRarity::Pro, 9), 70);
  EXPECT_EQ(ability.GetAlgoritmPlayerPower(model::PlayerRarity::Str, 1), -1);
}

TEST(Outcome, TheStepsAreTheControllersOwnSoALaterChangeCountsAtOnce) {
  AbilityPower ability;
  Algorithm receive;
  receive.initilize("", ability, false, Algorithm::Situation::RSV);
  EXPECT_EQ(receive.compare(100, 90), Algorithm::compareResult::more);
  // The Algorithm reads the steps from this object at each comparison, so the object has to
  // outlive it. A difference of 10 percent is above the first step before the change and below 20
  // after it.
  ability.step1 = 20;
  ability.step2 = 30;
  EXPECT_EQ(receive.compare(100, 90), Algorithm::compareResult::equal);
}

TEST(Statistics, ScoreAndTotals) {
  using enum PlayerStaticsActions;
  PlayerStaticHandler side;
  for (const auto action : {ServeActions, BlockActions, ServePoints, BlockPoints, BlockErrors, RiskyShoot}) {
    side.SetStatics({.id = "a"}, action);
  }
  for (const auto action : {ServePoints, ServeErrors, ServeErrors, SpeedPass})
    side.SetStatics({.id = "b"}, action);
  // An id with no statistics scores 0.
  EXPECT_THAT((std::array{side.GetScore("a"), side.GetScore("b"), side.GetScore("c")}),
              ElementsAre(7, -5, 0));
  EXPECT_THAT(side.Totals(), testing::FieldsAre(2, 1, 1, 0, 0, 1));
}

}  // namespace
}  // namespace match
