/// Steers a match towards its intended result by changing the opponent's level as the score moves.
#pragma once

#include <memory>
#include <vector>

#include "engine/json/record.h"

namespace match {

/// Stated for the computer's side: under `Loss` the user is meant to win.
BOOST_DEFINE_ENUM_CLASS(DifficultyTarget, Win, Loss)
BOOST_DEFINE_ENUM_CLASS(DifficultyLevel, Noob, Easy, Normall, Hard, Pro)

struct DiffCondition {
  DifficultyLevel level = DifficultyLevel::Noob;
  /// The computer's points less the user's, both ends included.
  int min = 0;
  int max = 0;

  bool IsFittWithCondition(int diff) const { return min <= diff && diff <= max; }
};
BOOST_DESCRIBE_STRUCT(DiffCondition, (), (level, min, max))

/// Fires once a match, when the leading score is `point`.
struct DiffHandler {
  int point = 0;
  bool Checked = false;
  std::vector<DiffCondition> steps;

  void reset() { Checked = false; }
};
BOOST_DESCRIBE_STRUCT(DiffHandler, (), (point, Checked, steps))

/// Copies of a table share its entries, and with them the `Checked` flags.
using SteeringTable = std::vector<std::shared_ptr<DiffHandler>>;

struct difficultyStepData {
  SteeringTable LossCondition;
  SteeringTable WinCondition;

  void reset();
};
BOOST_DESCRIBE_STRUCT(difficultyStepData, (), (LossCondition, WinCondition))

class DifficultyHandlerClass {
 public:
  DifficultyTarget difficultyTarget = DifficultyTarget::Win;
  DifficultyLevel difficultyLevel = DifficultyLevel::Noob;
  SteeringTable WinCondition;
  SteeringTable LossCondition;
  bool DEBUGMODE = false;

  DifficultyHandlerClass() = default;
  DifficultyHandlerClass(DifficultyTarget target, DifficultyLevel level)
      : difficultyTarget(target), difficultyLevel(level) {}

  /// The steering step after a rally.
  void Adjast(int robot_point, int player_point);
  /// The target's first entry for that leading score that has not fired yet, or null.
  std::shared_ptr<DiffHandler> FindCondition(int leading_score) const;
  /// The factor on the powers of the user's side.
  float getCurrentPowerPowerCoefficient() const;
  /// One level up for a positive `direction`, else one down.
  bool TuneDifficultyLevel(int direction);
  /// Lets the win table fire again.
  void reset();
  void LogState(int diff) const;

 private:
  void SwichDifficulty(DifficultyLevel level);
};

}  // namespace match
