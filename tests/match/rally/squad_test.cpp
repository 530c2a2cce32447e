/*
 * Checks the libero's speed and the ranking of suggested substitutions in a running match. The
 * ranking test picks the leading pair, worsens its score step by step through the player
 * statistics and SetIgnore, and calls SetScore after each change to have the list scored again.
 * The pair is found by its two players every time, since its place in the list can change.
 */
#include <gtest/gtest.h>

#include "match/player/player_move_handler.h"
#include "model/player/player_class.h"
#include "tests/match/rally/rally_scene.h"

namespace {

using match::PlayerStaticsActions;
using match::SubstitutionScore;

class Squad : public test::RallyScene {};

TEST_F(Squad, TheLiberoRunsThreeTimesAsFastAsTheOthers) {
  for (const match::PlayerHandler* player : game().TeamA->PlayerCollection) {
    SCOPED_TRACE(player->node().Name());
    EXPECT_EQ(player->PlayerMoveHandler->BaseSpeed, player->IsLibero() ? 21 : 7);
  }
}

// The rating gain is lowered by ten for each point of the court player's showing, and by ten more once the
// suggestion has been passed over.
TEST_F(Squad, ASubstitutionScoresTheRatingGainLessTheCourtPlayersShowing) {
  match::TeamHandler& team = *game().TeamA;
  ASSERT_FALSE(team.SubstitutionScoreHandler.SubstitutionScoreCollection.empty());
  // A copy, because scoring again may put another pair at the front. PlayerIn is the one on the
  // court here and PlayerOut the one who would replace him.
  const SubstitutionScore pair = team.SubstitutionScoreHandler.SubstitutionScoreCollection.front();
  const int gain = pair.PlayerOut->OverallRating() - pair.PlayerIn->Player->OverallRating();
  const auto& ranked = team.SubstitutionScoreHandler.SubstitutionScoreCollection;
  const auto place_of_pair = [&] {
    return static_cast<int>(std::ranges::find_if(ranked,
                                                 [&](const SubstitutionScore& each) {
                                                   return each.PlayerIn == pair.PlayerIn &&
                                                          each.PlayerOut == pair.PlayerOut;
                                                 }) -
                            ranked.begin());
  };
  // If the pair has dropped out of the list, its place equals the size and at() throws instead of
  // reading past the end.
  const auto score_of_pair = [&] { return ranked.at(static_cast<std::size_t>(place_of_pair())).Score; };
  EXPECT_EQ(pair.Score, gain);

  for (int action = 0; action < 2; ++action)
    team.PlayerStaticCtrl.SetStatics(*pair.PlayerIn->Player, PlayerStaticsActions::ServeActions);
  ASSERT_EQ(team.PlayerStaticCtrl.GetScore(pair.PlayerIn->Player->id), 2);
  team.SubstitutionScoreHandler.SetScore();
  // Two serve actions give a showing of 2, so the score falls by 2 * 10 = 20.
  EXPECT_EQ(score_of_pair(), gain - 20);

  team.SubstitutionScoreHandler.SetIgnore(place_of_pair());
  // Places outside the list must be accepted and change nothing: the score below falls by ten
  // once, not three times.
  team.SubstitutionScoreHandler.SetIgnore(-1);
  team.SubstitutionScoreHandler.SetIgnore(1000);
  team.SubstitutionScoreHandler.SetScore();
  EXPECT_EQ(score_of_pair(), gain - 30);
  EXPECT_TRUE(std::ranges::is_sorted(ranked, std::greater(), &SubstitutionScore::Score));
}

}  // namespace
