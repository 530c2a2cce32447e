/*
 * Pairs court players with bench players of the same post and ranks the pairs. Init builds the
 * list and scores it on rating alone, while SetScore rescores the same pairs with performance and
 * the ignored mark. Both sort the list, so an index into it holds only until the next of these
 * calls.
 */
#include "match/team/substitution_score_handler.h"

#include <algorithm>

#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "model/team/team_class.h"

namespace match {
namespace {

constexpr int kPerformanceWeight = 10;
constexpr int kIgnoredPenalty = 10;

int RatingGain(const SubstitutionScore& pair) {
  return pair.PlayerOut->OverallRating() - pair.PlayerIn->Player->OverallRating();
}

}  // namespace

// RatingGain reads both players, so Score must stay declared after them: members are initialised
// in declaration order.
SubstitutionScore::SubstitutionScore(PlayerHandler& player_in, model::PlayerPtr player_out)
    : PlayerIn(&player_in), PlayerOut(std::move(player_out)), Score(RatingGain(*this)) {}

void SubstitutionScore::SetScore() {
  const int performance = PlayerIn->TeamHandler->PlayerStaticCtrl.GetScore(PlayerIn->Player->id);
  // Computed afresh each time, so the penalty never adds up. Bench rating 80, court rating 75 and
  // a performance of 3 give 5 - 30 = -25, or -35 once ignored.
  Score = RatingGain(*this) - kPerformanceWeight * performance - (IsIgnored ? kIgnoredPenalty : 0);
}

void SubstitutionScoreHandler::Init(const TeamHandler& team) {
  SubstitutionScoreCollection.clear();
  const std::vector<model::PlayerPtr>& cards = team.Team->playerCollection;
  for (std::size_t slot = 0; slot < model::kLineupSize; ++slot) {
    PlayerHandler* on_court = team.GetPlayerHandler(cards[slot].get());
    if (!on_court || on_court->IsLibero()) continue;
    for (std::size_t bench = model::kLineupSize; bench < cards.size(); ++bench) {
      if (cards[bench]->post == cards[slot]->post)
        SubstitutionScoreCollection.emplace_back(*on_court, cards[bench]);
    }
  }
  Sort();
}

void SubstitutionScoreHandler::SetScore() {
  for (SubstitutionScore& pair : SubstitutionScoreCollection) pair.SetScore();
  Sort();
}

void SubstitutionScoreHandler::SetIgnore(int index) {
  if (index >= 0 && index < std::ssize(SubstitutionScoreCollection)) {
    // The mark changes neither score nor order until the next SetScore.
    SubstitutionScoreCollection[static_cast<std::size_t>(index)].IsIgnored = true;
  }
}

void SubstitutionScoreHandler::Sort() {
  std::ranges::stable_sort(SubstitutionScoreCollection, std::greater(), &SubstitutionScore::Score);
}

}  // namespace match
