/*
 * Checks how leagues merge new standings, replace one another, find their tier and hand out
 * mission prizes, and how leaderboards fill their lists. The first three tests work on plain
 * objects, while the last two send requests through a world, where Settle has to run before
 * results are checked.
 */
#include <gmock/gmock.h>

#include "tests/support/model_world.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Level 2 is fixed here, and the tier lookups below depend on it.
LeagueResponse Group(int id, const std::string& type, std::vector<LeagueMemberResponse> members = {}) {
  return {.id = id, .type = type, .level = 2, .active = true, .members = std::move(members)};
}

TEST(League, MergeRemembersLastValuesAndNeverBlanksAKnownOne) {
  LeagueClass league(Group(1, "d", {{1, 1, "ann", "Lions", 4, 7, 30}, {2, 2, "bob", "Owls", 5, 3, 20}}));
  // The blank team and the zeros for ann do not replace Lions, 4 and 7. Her row ends in 31, 2, 30,
  // 1: the new points and rank, then the old ones. Bob is not in the new list and drops out. The
  // next merge brings no members and leaves the list standing.
  league.UpdateMember(Group(1, "d", {{1, 2, "ann", "", 0, 0, 31}, {3, 2, "cy", "Bees", 6, 1, 35}}));
  league.UpdateMember({.user_in_league = {{.rank = 2, .point = 31, .mission_step = 1}}});
  EXPECT_THAT(league.memberCollection, ElementsAre(FieldsAre(3, "cy", "Bees", 6, 1, 35, 2, 0, 0),
                                                   FieldsAre(1, "ann", "Lions", 4, 7, 31, 2, 30, 1)));
  EXPECT_EQ(league.mission->step, 1);

  const auto copy = std::make_shared<LeagueClass>(league);
  EXPECT_NE(copy->mission, league.mission);
  // A copy of the profile draws the same rank changes as the profile itself.
  EXPECT_THAT(copy->memberCollection, ElementsAre(FieldsAre(3, "cy", "Bees", 6, 1, 35, 2, 0, 0),
                                                  FieldsAre(1, "ann", "Lions", 4, 7, 31, 2, 30, 1)));
  // The copy has its own members and mission. Raising ann's points in place does not make her
  // champion; cy stays.
  copy->memberCollection[1].point = 40;
  EXPECT_EQ(league.memberCollection[1].point, 31);
  EXPECT_EQ(LeagueProfile::GetChampion(copy)->user, "cy");
}

TEST(League, ReplaceGoesByTypeAndRefusesAKnownId) {
  LeagueProfile leagues;
  leagues.Set({Group(1, "d"), Group(2, "w")});
  // Id 5 takes the place of 1, as both are "d". Id 0 is refused, and so is 2, which is still in
  // the list. Id 1 is free again by then and is added as "ld".
  for (const LeagueResponse& next : {Group(5, "d"), Group(0, "w"), Group(2, "lw"), Group(1, "ld")})
    leagues.Replace(next);
  std::vector<int> ids;
  for (const LeaguePtr& league : leagues.leagueCollection) ids.push_back(league->id);
  EXPECT_THAT(ids, ElementsAre(5, 2, 1));

  // An inactive "ld" does not count as ended, whereas an inactive "w" does.
  leagues.Get("ld")->active = false;
  EXPECT_FALSE(leagues.IsExistEndedLeague());
  leagues.Get("w")->active = false;
  EXPECT_TRUE(leagues.IsExistEndedLeague());
}

TEST(League, FinishedLeaguesFindTheirTierToo) {
  // Type "ld" looks in the first list and "lw" in the second, both at level 2.
  LeagueConfigResponse config{true, {{1, "Bronze"}, {2, "Silver"}}, {{2, "Star"}}};
  EXPECT_EQ(config.GetLeagueName(LeagueClass(Group(1, "ld"))), "SilverLeague");
  EXPECT_EQ(config.GetLeagueName(LeagueClass(Group(1, "lw"))), "StarLeague");
  EXPECT_FALSE(config.GetLeague(LeagueClass(Group(1, "t"))));
  config.active = false;
  EXPECT_FALSE(config.GetLeague(LeagueClass(Group(1, "d"))));
}

TEST(League, MissionAdvancesOnSuccessAndSurvivesAReloadMeanwhile) {
  test::ModelWorld world;
  // Looks the mission up on every call, because Set on the leagues puts new objects in place.
  const auto mission = [] { return UserProfile().league.Get("d")->mission; };
  int prizes = 0;
  const auto take = [&] {
    mission()->TakePrize(11, [&](const auto& prize) { prizes += prize.has_value(); });
  };
  // No answer is set up yet, so this attempt brings no prize; of three attempts, two count in the
  // end.
  take();
  world.Settle();
  world.Answer(api::kTakeMissionPrize, {});
  take();
  world.Settle();
  EXPECT_EQ(mission()->step, 1);

  take();
  // Replaces the leagues while a request is under way; its callback must still deliver the prize.
  UserProfile().league.Set(test::SampleProfile().league);
  world.Settle();
  EXPECT_EQ(prizes, 2);
}

TEST(LeaderBoard, FillsTheListAskedForAndMayGoBeforeItsAnswer) {
  test::ModelWorld world;
  world.Answer(api::kGetLeaderBoard, {{{.member = "b", .rank = 2}}, {{.member = "a", .rank = 1}}});
  world.Answer(api::kGetPastLeaders, {{{.member = "old"}, "EpicPack"}});
  int answers = 0;
  LeaderBoardClass board(kWeekLeaderboard);
  board.GetTop([&] { ++answers; });
  board.GetLastWeekLeaders([&] { ++answers; });
  // This temporary board is gone before Settle runs, so its callback must not be called and the
  // count stays at 2.
  LeaderBoardClass(kDayLeaderboard).GetTop([&] { ++answers; });
  world.Settle();

  EXPECT_EQ(answers, 2);
  EXPECT_EQ(world.SentTo(api::kGetLeaderBoard)[0], R"({"leaderboard_name":"WeekLeaderBoard","type":"top"})");
  // The answer lists rank 2 first, so "a" comes to the front by sorting.
  SortRows(board.leaderBoard);
  EXPECT_EQ(board.leaderBoard.at(0).userId, "a");
  EXPECT_EQ(board.lastWeekLeaderBoard.at(0).prize, "EpicPack");
  EXPECT_TRUE(board.lastDayLeaderBoard.empty());
}

}  // namespace
}  // namespace model
