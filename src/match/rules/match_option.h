/// The rules of a match, from the remote record "matchOption".
#pragma once

#include <vector>

#include "match/rules/difficulty.h"
#include "match/rules/difficulty_selector.h"

namespace match {

class MatchOption {
 public:
  /// The sets that win the match.
  int SetNumber = 3;
  int SetMaxPoint = 25;
  /// The point target of the deciding set.
  int LastSetMaxPoint = 15;
  /// Whether the coach may suggest a substitution.
  bool Substitutian = false;
  bool SpikeNoBlk = false;
  /// The chance, in percent, that the opponent is dressed up.
  int Manipulation = 0;
  difficultyStepData DifficultyStep;
  std::vector<DifficultySelectorRuleClass> dificulitySelector;

  MatchOption() = default;
  MatchOption(int set_number, int set_max_point, int last_set_max_point)
      : SetNumber(set_number), SetMaxPoint(set_max_point), LastSetMaxPoint(last_set_max_point) {}

  /// Takes everything but the steering tables and the selector's rules.
  void Clone(const MatchOption& option);
};
BOOST_DESCRIBE_STRUCT(MatchOption, (),
                      (SetNumber, SetMaxPoint, LastSetMaxPoint, Substitutian, SpikeNoBlk, Manipulation,
                       DifficultyStep, dificulitySelector))

}  // namespace match
