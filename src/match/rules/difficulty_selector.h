/// Chooses, before a match, which side is meant to win it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "match/rules/difficulty.h"

namespace match {

using SelectorVariables = std::map<std::string, int>;

/// Draw weights; 100 means certain.
struct DifficultySelectorChanceClass {
  int win = 0;
  int loss = 0;
};
BOOST_DESCRIBE_STRUCT(DifficultySelectorChanceClass, (), (win, loss))

struct DifficultySelectorRuleClass {
  /// "Match", "WinStick", "LossStick" or "WinRate".
  std::string var;
  /// The lowest value and perhaps the highest, both included.
  std::vector<int> range;
  DifficultySelectorChanceClass chance;

  bool IsMatch(const SelectorVariables& variables) const;
  /// `Win` when neither target has any weight.
  DifficultyTarget Select() const;
  std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(DifficultySelectorRuleClass, (), (var, range, chance))

class DifficultySelectorClass {
 public:
  static inline bool DEBUGMODE = false;

  std::vector<DifficultySelectorRuleClass> Ruls;
  /// The user's, in percent.
  int WinRate = 0;
  /// The targets that the rules have chosen in this run, oldest first.
  std::vector<DifficultyTarget> SequencyResult;
  SelectorVariables varibles;

  DifficultyTarget Select();
  /// The choice when the server sends no rules.
  DifficultyTarget StaticSelect() const;
  /// The length of the run of `target` at the end of the history.
  int StrikStatues(DifficultyTarget target) const;
  void AddResult(DifficultyTarget target) { SequencyResult.push_back(target); }
  void UpdateVaribels();

 private:
  DifficultyTarget SelectByRules() const;
};

}  // namespace match
