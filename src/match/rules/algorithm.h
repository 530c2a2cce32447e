/// Draws how well a receive or a block comes off, with odds that depend on the two powers involved.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "model/player/player_class.h"

namespace match {

/// The remote record "playerPower".
class AbilityPower {
 public:
  /// Differences in percent beyond which one power counts as more, and as much more, than the other.
  float step1 = 5;
  float step2 = 15;
  /// One power for each level.
  std::map<model::PlayerRarity, std::vector<int>> AlgoritmPlayerPower;
  bool DEBUGMODE = false;

  /// A text that is no JSON object changes nothing.
  void initilize(std::string_view json_text, bool debug_mode);
  /// -1 when the rarity has no powers.
  int GetAlgoritmPlayerPower(model::PlayerRarity rarity, int level) const;
};

class Algorithm {
 public:
  /// `Nan` is no outcome.
  enum class Result {
    RSV_Bad,
    RSV_Good,
    RSV_No,
    RSV_ToOppCourt,
    RSV_ForOther,
    BLK_Front_Inside,
    BLK_Center,
    BLK_OwnCourt,
    BLK_No,
    BLK_Front_Out,
    Nan,
  };
  BOOST_DESCRIBE_NESTED_ENUM(Result, RSV_Bad, RSV_Good, RSV_No, RSV_ToOppCourt, RSV_ForOther,
                             BLK_Front_Inside, BLK_Center, BLK_OwnCourt, BLK_No, BLK_Front_Out, Nan)

  /// The first power against the second.
  enum class compareResult { muchMore, more, equal, less, muchLess };
  BOOST_DESCRIBE_NESTED_ENUM(compareResult, muchMore, more, equal, less, muchLess)

  enum class Situation { RSV, BLK };
  BOOST_DESCRIBE_NESTED_ENUM(Situation, RSV, BLK)

  /// The weights of one outcome.
  struct AlgotithmData {
    Result type = Result::Nan;
    std::map<compareResult, int> data;
  };

  /// How often a comparison has led to an outcome.
  struct AlgorithmStatics {
    compareResult compare = compareResult::equal;
    Result res = Result::Nan;
    int count = 0;
  };

  /// Shared with the controller, so that a change to its steps reaches the next draw. Null is the defaults.
  const AbilityPower* abilityPower = nullptr;
  /// A changed weight counts from the next draw on.
  std::map<Result, AlgotithmData> AllData;
  std::vector<AlgorithmStatics> statics;
  bool DEBUGMODE = false;

  /// Keeps the rows of "algorithmData" that belong to the situation.
  void initilize(std::string_view json_text, const AbilityPower& ability, bool debug_mode,
                 Situation situation);
  void initilize(std::string_view json_text, AbilityPower&& ability, bool debug_mode,
                 Situation situation) = delete;

  /// The acting side's power comes first.
  Result MakeDecision(float power1, float power2, Result ignore_result = Result::Nan);
  Result MakeDecision(const model::PlayerClass& player1, const model::PlayerClass& player2);

  compareResult compare(float power1, float power2) const;
  /// When no outcome has any weight, play goes on: a good receive, or no block.
  Result MakeResult(compareResult comparison, Result ignore_result) const;
  void addStatic(compareResult comparison, Result result);

 private:
  const AbilityPower& Ability() const;

  Situation situation_ = Situation::RSV;
};

}  // namespace match
