/// Ranks the substitutions that the coach could suggest.
#pragma once

#include <memory>
#include <vector>

namespace model {
class PlayerClass;
}

namespace match {

class PlayerHandler;
class TeamHandler;

struct SubstitutionScore {
  SubstitutionScore(PlayerHandler& player_in, std::shared_ptr<model::PlayerClass> player_out);

  /// Also weighs how the court player has done so far, and whether the pair was passed over before.
  void SetScore();

  /// The one who is in the game, and would leave it.
  PlayerHandler* PlayerIn;
  /// The one who is out on the bench, and would come on.
  std::shared_ptr<model::PlayerClass> PlayerOut;
  /// Higher is better.
  int Score;
  bool IsIgnored = false;
};

class SubstitutionScoreHandler {
 public:
  /// Pairs every court player but the libero with every bench player of his post.
  void Init(const TeamHandler& team);
  void SetScore();
  /// An index outside the list does nothing.
  void SetIgnore(int index);

  /// Best first.
  std::vector<SubstitutionScore> SubstitutionScoreCollection;

 private:
  void Sort();
};

}  // namespace match
