/*
 * Changes the computer's level at chosen scores of a match. After a point, the leading score
 * selects an entry from the table of the current target, and the point difference selects a step
 * in that entry, which names the new level. The entry's Checked flag keeps it from firing again
 * until a reset clears it.
 */
#include "match/rules/difficulty.h"

#include <algorithm>

#include "match/rules/trace.h"
#include "model/look_up.h"

namespace match {
namespace {

using engine::EnumName;

void Reset(const SteeringTable& table) {
  for (const auto& entry : table) entry->reset();
}

}  // namespace

void difficultyStepData::reset() {
  Reset(LossCondition);
  Reset(WinCondition);
}

// At 8-5 this looks for an entry with point 8 and tests its steps against a difference of 3. At
// 5-8 the entry is the same but the difference is -3.
void DifficultyHandlerClass::Adjast(int robot_point, int player_point) {
  Trace(DEBUGMODE, "Adjast {0}-{1}", robot_point, player_point);
  const auto entry = FindCondition(std::max(robot_point, player_point));
  Trace(DEBUGMODE, "{}", entry ? "Has Condition" : "No Condition");
  if (!entry) return;
  // Set before the steps are tried, so an entry is used up even if none fits. The leading score
  // can stay the same over several rallies, as from 10-7 to 10-8.
  entry->Checked = true;
  for (const DiffCondition& step : entry->steps) {
    const bool fits = step.IsFittWithCondition(robot_point - player_point);
    Trace(DEBUGMODE, "Chekc: level:{} min:{} max:{}    Can:{}", EnumName(step.level), step.min, step.max,
          fits);
    // The first fitting step wins, so the order of overlapping ranges matters.
    if (fits) return SwichDifficulty(step.level);
  }
}

std::shared_ptr<DiffHandler> DifficultyHandlerClass::FindCondition(int leading_score) const {
  return model::FindShared(
      difficultyTarget == DifficultyTarget::Win ? WinCondition : LossCondition,
      [&](const DiffHandler& entry) { return entry.point == leading_score && !entry.Checked; });
}

// A weaker computer level strengthens the user: a power of 50 counts as 150 at Noob and 10 at Pro.
float DifficultyHandlerClass::getCurrentPowerPowerCoefficient() const {
  switch (difficultyLevel) {
    case DifficultyLevel::Noob: return 3;
    case DifficultyLevel::Easy: return 2;
    case DifficultyLevel::Hard: return 0.8f;
    case DifficultyLevel::Pro: return 0.2f;
    default: return 1;
  }
}

bool DifficultyHandlerClass::TuneDifficultyLevel(int direction) {
  const int next = static_cast<int>(difficultyLevel) + (direction > 0 ? 1 : -1);
  // Beyond Noob or Pro there is no such level, and the current one stays.
  SwichDifficulty(engine::EnumOfNumber<DifficultyLevel>(next).value_or(difficultyLevel));
  return true;
}

void DifficultyHandlerClass::reset() { Reset(WinCondition); }

void DifficultyHandlerClass::LogState(int diff) const {
  Trace(DEBUGMODE, "Difficulty =>> Target:{0}   LVL:{1}   Diff:{2}", EnumName(difficultyTarget),
        EnumName(difficultyLevel), diff);
}

void DifficultyHandlerClass::SwichDifficulty(DifficultyLevel level) {
  Trace(DEBUGMODE, "Set {} {}", EnumName(difficultyLevel), EnumName(level));
  difficultyLevel = level;
  Trace(DEBUGMODE, "SwichDifficulty  {}", EnumName(level));
}

}  // namespace match
