/*
 * Checks how QuestHandler reads the quest days from the remote config, picks a user's current step
 * and claims a prize. Data takes one path: a JSON text goes into the world's config under "quest",
 * Init reads it, and QuestCollections then holds either the days or nothing. Init has to follow
 * each change of the config, since the handler works from the list it has read. Claims run against
 * a faked HTTP server, where the tests look at both the body sent and the answer handed on.
 */
#include "events/quests/quest_handler.h"

#include <gtest/gtest.h>

#include "core/services/unix_time_ctrl.h"
#include "tests/support/model_world.h"

namespace screens {
namespace {

using model::QuestType;

// The targets are running totals over the whole quest, not amounts for one step. CONDITION stands
// without quotes, so a test can put a string, a number or null there; until it is replaced the
// text is not valid JSON.
constexpr const char* kDay = R"([{"id": "Day-1", "type": "Carnival", "title": "", "startUnix": 1000,
  "endUnix": 2000, "day": 1, "quests": [
    {"title": "", "condition": "Win", "steps": [
      {"id": "Win-1", "target": 3, "earn": {"coin": 40}},
      {"id": "Win-2", "target": 8, "earn": {"cPoint": 15}},
      {"id": "Win-3", "target": 15, "earn": {"pack": "RarePack"}}]},
    {"condition": CONDITION, "minValue": 3, "steps": [{"id": "Odd-1", "target": 2, "earn": {}}]}]}])";

/// The sample day with the second quest's condition, or another member, replaced.
std::string DayWith(const std::string& from, const std::string& to) {
  std::string text = std::string(kDay);
  // Replaces the first match only. The text must contain what is sought, or find gives npos and
  // replace throws std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

struct Quests : testing::Test {
  // The member world is built before this body runs, so the handler is already in the scene when
  // Init is called.
  Quests() {
    world.SetConfig("quest", DayWith("CONDITION", R"("PointDiffrence")"));
    Init();
  }
  void Init() { handler().Init(); }
  static QuestHandler& handler() { return *QuestHandler::instance; }
  // Refers into the handler's own list, so fetch it again after an Init. It throws if the list is
  // empty.
  static const QuestClass& Win() { return handler().QuestCollections.at(0).quests.at(0); }

  test::ModelWorld world{1, [](engine::Node& scene) { scene.AddChild("QuestHandler").Add<QuestHandler>(); }};
};

TEST_F(Quests, AnUnreadableConditionIsNoneWhileAnyOtherFaultLosesTheWholeList) {
  struct Case {
    const char* what;
    std::string condition;
    /// Another member's fault, if any.
    std::string from, to;
    // Empty means that the whole list is lost, which differs from None, a quest that was read but
    // has no usable condition.
    std::optional<QuestType> second;
  };
  const Case cases[] = {
      {"a known condition", R"("PointDiffrence")", "", "", QuestType::PointDiffrence},
      {"a condition this build lacks", R"("Serve")", "", "", QuestType::None},
      {"a condition by number", "4", "", "", QuestType::None},
      {"a null condition", "null", "", "", QuestType::None},
      {"a mistyped start", R"("Ace")", R"("startUnix": 1000)", R"("startUnix": "soon")", std::nullopt},
      {"a null target", R"("Ace")", R"("target": 8)", R"("target": null)", std::nullopt},
      {"a step list as a record", R"("Ace")", R"("steps": [{"id": "Odd-1", "target": 2, "earn": {}}])",
       R"("steps": {})", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string text = DayWith("CONDITION", c.condition);
    // These cases carry the valid condition "Ace", so the replaced member is the only fault in the
    // text.
    if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
    world.SetConfig("quest", text);
    Init();
    if (!c.second) {
      EXPECT_TRUE(handler().QuestCollections.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(handler().QuestCollections.size(), 1U) << c.what;
    const QuestClass& second = handler().QuestCollections[0].quests.at(1);
    EXPECT_EQ(second.condition, *c.second) << c.what;
    // The rest of the quest is read as usual.
    EXPECT_EQ(second.minValue, 3) << c.what;
    EXPECT_EQ(second.steps.at(0).id, "Odd-1") << c.what;
  }
  world.client().RemoteConfig.Store("quest", engine::json::Value());
  Init();
  EXPECT_TRUE(handler().QuestCollections.empty());
}

TEST_F(Quests, TheCurrentStepIsTheFirstNotTakenAndTheLastOnceAllAre) {
  struct Case {
    // Empty stands for a user with no record of the day, an empty vector for a record with nothing
    // taken.
    std::optional<std::vector<std::string>> taken;
    const char* step;
    // The target of the step just before, as targets are running totals: 8 for Win-3, not 3 + 8 =
    // 11, and 0 for the first step.
    int previous_target;
  };
  // The order of the steps decides, not how many are taken: with only Win-2 taken, the current
  // step is still Win-1. An id the quest lacks, such as Win-4, changes nothing.
  const Case cases[] = {
      {std::nullopt, "Win-1", 0},
      {std::vector<std::string>{}, "Win-1", 0},
      {std::vector<std::string>{"Win-1"}, "Win-2", 3},
      {std::vector<std::string>{"Win-2"}, "Win-1", 0},
      {std::vector<std::string>{"Win-1", "Win-2"}, "Win-3", 8},
      {std::vector<std::string>{"Win-1", "Win-2", "Win-3"}, "Win-3", 8},
      {std::vector<std::string>{"Win-1", "Win-2", "Win-3", "Win-4"}, "Win-3", 8},
  };
  for (const Case& c : cases) {
    std::optional<model::UserQuestClass> record;
    if (c.taken) record = model::UserQuestClass{.quest_id = "Day-1", .progress = {}, .take = *c.taken};
    const QuestStep* step = Win().GetCurrentStep(record ? &*record : nullptr);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->id, c.step);
    EXPECT_EQ(Win().GetSumOfLastStepsTarget(step->id), c.previous_target);
  }
  // Step numbers count from 1, which leaves 0 to mean an unknown id.
  EXPECT_EQ(Win().GetStepNumber("Win-2"), 2);
  EXPECT_EQ(Win().GetStepNumber("Win-4"), 0);
  EXPECT_EQ(Win().GetSumOfLastStepsTarget("Win-4"), 0);
  EXPECT_EQ(QuestClass{}.GetCurrentStep(nullptr), nullptr);
}

TEST_F(Quests, ADayIsActiveFromItsStartToItsEndBothIncludedAndFoundByItsId) {
  const QuestCollection& day = handler().QuestCollections.at(0);
  for (const auto& [now, active] : {std::pair{999, false}, {1000, true}, {2000, true}, {2001, false}}) {
    core::UnixTimeCtrl::ins->Now_unix = now;
    EXPECT_EQ(day.IsActive(), active) << now;
  }
  // Comparing addresses shows that the lookups point into the handler's list and do not hand out
  // copies.
  EXPECT_EQ(day.GetCondition(QuestType::PointDiffrence), &day.quests[1]);
  EXPECT_EQ(day.GetCondition(QuestType::Ace), nullptr);
  EXPECT_EQ(handler().GetQuestCollection("Day-1"), &day);
  EXPECT_EQ(handler().GetQuestCollection("Day-2"), nullptr);
}

TEST_F(Quests, AClaimLeavesOutAMissingCarnivalAndHandsOnOnlyAReadableSuccess) {
  std::vector<std::optional<model::QuestPrizeResponse>> answers;
  const auto claim = [&](const std::optional<std::string>& carnival) {
    handler().TakePrize("Day-1", "Win-1", carnival, [&](const auto& answer) { answers.push_back(answer); });
    // Lets the request finish, so the answer is in the list when claim returns.
    world.Settle();
  };
  const std::string path = "/api/quest/take/";
  world.fakes.http.On(path, 200,
                      R"({"quest": {"quest_id": "Day-1", "progress": {"Win": 4}, "take": ["Win-1"]},
    "earn": [{"index": 0, "name": "None", "type": "CPoint", "amount": 10, "current_value": 10}]})");
  claim(std::nullopt);
  claim("Spike");
  const auto sent = world.fakes.http.Sent(path);
  ASSERT_EQ(sent.size(), 2U);
  // Without a carnival the challenge_id member is absent altogether, neither null nor an empty
  // string.
  EXPECT_EQ(sent[0].body, R"({"quest_id":"Day-1","step_id":"Win-1"})");
  EXPECT_EQ(sent[1].body, R"({"quest_id":"Day-1","step_id":"Win-1","challenge_id":"Spike"})");
  ASSERT_TRUE(answers.at(0));
  EXPECT_EQ(answers[0]->quest.GetProgress(QuestType::Win), 4);
  EXPECT_EQ(answers[0]->earn.at(0).amount, 10);

  // A status of 200 is not enough: a quest that is an array, or a body that is not JSON, counts as
  // a failure too. The first case also shows that the callback runs on failure, since without a
  // call back() would still be the success above.
  for (const auto& [status, body] : {std::pair{400, R"({"error": "prize_not_reached"})"},
                                     {500, "{}"},
                                     {200, R"({"quest": [], "earn": []})"},
                                     {200, "not json"}}) {
    world.fakes.http.On(path, status, body);
    claim(std::nullopt);
    EXPECT_FALSE(answers.back()) << status << " " << body;
  }
}

}  // namespace
}  // namespace screens
