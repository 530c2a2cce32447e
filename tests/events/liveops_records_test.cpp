/*
 * Feeds JSON text to ReadChallenges and checks the records that come out, how deep their Clone
 * goes and what IsActive is made of. The first two tests need only the text. The last needs a
 * ModelWorld and a set clock, because a record compares itself with the user's level and with
 * Now_unix.
 */
#include <gtest/gtest.h>

#include "core/services/unix_time_ctrl.h"
#include "events/liveops/challenge_response.h"
#include "tests/support/model_world.h"

namespace {

using screens::ChallengeRepeat;
using screens::ChallengeType;
using screens::ReadChallenges;

// Four entries give three records, since the bare string is dropped. A wrong value costs only its
// own field: "Sometimes" leaves repeat at None and "long" leaves duration at 0, while minLvl 4
// beside them is still read.
TEST(ChallengeRecords, AFaultyMemberKeepsItsDefaultAndTheRestIsRead) {
  const auto events = ReadChallenges(R"([
    {"id": "c1", "type": "Carnival", "key": "carnival_1", "repeat": "Sometimes", "duration": "long",
     "minLvl": 4, "quest": ["q1", "q2"], "prize": [{"id": "p1", "point": 100, "earn": {"coin": 5}}],
     "startUnix": 1000, "endUnix": 2000},
    {"id": "c2", "type": 7, "active": false, "repeat": "Daily", "rule": "no list"},
    {"id": "c3", "active": null, "repeat": "Monthly", "start": 31},
    "not an event"])");
  ASSERT_EQ(events.size(), 3U);
  const auto& carnival = *events[0];
  EXPECT_EQ(carnival.type, ChallengeType::Carnival);
  EXPECT_EQ(carnival.repeat, ChallengeRepeat::None);
  EXPECT_EQ(carnival.duration, 0);
  EXPECT_EQ(carnival.minLvl, 4);
  EXPECT_TRUE(carnival.active);
  EXPECT_EQ(carnival.quest, (std::vector<std::string>{"q1", "q2"}));
  ASSERT_EQ(carnival.prize.size(), 1U);
  EXPECT_EQ(carnival.prize[0]->point, 100);
  EXPECT_EQ(carnival.startUnix, 1000);

  EXPECT_EQ(events[1]->type, ChallengeType::Challenge);
  EXPECT_FALSE(events[1]->active);
  EXPECT_EQ(events[1]->repeat, ChallengeRepeat::Daily);
  EXPECT_TRUE(events[1]->rule.empty());

  EXPECT_TRUE(events[2]->active);
  EXPECT_EQ(events[2]->repeat, ChallengeRepeat::Monthly);
  EXPECT_EQ(events[2]->start, 31);

  // The root must be a list: a lone object gives no records, even one with an id.
  for (const char* broken : {"", "{}", "null", "[", R"({"id": "x"})"}) {
    EXPECT_TRUE(ReadChallenges(broken).empty()) << broken;
  }
}

TEST(ChallengeRecords, CloneCopiesTheListsAndSharesThePrizes) {
  auto events = ReadChallenges(R"([{"id": "c", "quest": ["q1"], "rule": ["r"], "prize": [{"id": "p"}]}])");
  ASSERT_EQ(events.size(), 1U);
  const auto copy = events[0]->Clone();
  copy->quest.push_back("q2");
  copy->rule.clear();
  copy->prize.clear();
  EXPECT_EQ(events[0]->quest.size(), 1U);
  EXPECT_EQ(events[0]->rule.size(), 1U);
  ASSERT_EQ(events[0]->prize.size(), 1U);
  // The lists are separate but their elements are shared pointers, so a change to a prize through
  // one copy shows in the other.
  EXPECT_EQ(events[0]->Clone()->prize[0], events[0]->prize[0]);
}

TEST(ChallengeRecords, ActiveNeedsTheLevelTheWindowAndNoEnd) {
  test::ModelWorld world;  // the sample user is level 3
  core::UnixTimeCtrl::ins->Now_unix = 10'000;
  struct Case {
    int min_level, start, end, time_to_show;
    bool level, show, ended;
  };
  // Both edges are inclusive at 10'000: a start of 10'500 less 500 shows now, 10'501 does not yet,
  // and an end of 10'000 still runs while 9'999 is over. An ended event still passes IsTimeToShow,
  // so IsActive needs IsEnded as well.
  for (const Case& c :
       {Case{3, 10'500, 20'000, 500, true, true, false}, Case{4, 9'000, 20'000, 0, false, true, false},
        Case{0, 10'501, 20'000, 500, true, false, false}, Case{0, 5'000, 9'999, 0, true, true, true},
        Case{0, 5'000, 10'000, 0, true, true, false}}) {
    screens::ChallengeResponse event{
        .minLvl = c.min_level, .timeToShow = c.time_to_show, .startUnix = c.start, .endUnix = c.end};
    SCOPED_TRACE(c.start);
    EXPECT_EQ(event.IsLevelReached(), c.level);
    EXPECT_EQ(event.IsTimeToShow(), c.show);
    EXPECT_EQ(event.IsEnded(), c.ended);
    EXPECT_EQ(event.IsActive(), c.level && c.show && !c.ended);
  }
}

}  // namespace
