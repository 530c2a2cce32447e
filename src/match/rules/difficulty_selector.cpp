/*
 * Picks the target of a match from the user's record and the run of earlier choices. Select
 * refreshes the variables, lets a stored game count force a Loss, and otherwise asks the rules, or
 * StaticSelect if there are none. Only choices made by rules enter SequencyResult, so the runs
 * measured by StrikStatues leave out forced and static ones.
 */
#include "match/rules/difficulty_selector.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "match/rules/bag.h"
#include "match/rules/trace.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"

namespace match {
namespace {

using enum DifficultyTarget;

constexpr int kCertain = 100;
constexpr int kSwaps = 20;
// Compared with `>`, so a run has to reach three before StaticSelect turns it.
constexpr int kLongestRun = 2;
constexpr int kBeginnerGames = 5;

int GamesPlayed() { return model::UserProfile().userMetaData.gamePlayedCount; }

}  // namespace

// A range of [3] accepts 3 and above, [3, 5] only 3 to 5. An unknown variable or an empty range
// matches nothing.
bool DifficultySelectorRuleClass::IsMatch(const SelectorVariables& variables) const {
  const auto found = variables.find(var);
  if (found == variables.end() || range.empty()) return false;
  return found->second >= range[0] && (range.size() < 2 || found->second <= range[1]);
}

DifficultyTarget DifficultySelectorRuleClass::Select() const {
  // Tested first, so Win is the answer if both chances are 100.
  if (chance.win == kCertain) return Win;
  if (chance.loss == kCertain) return Loss;
  Bag<DifficultyTarget> bag;
  bag.Add(Win, chance.win);
  bag.Add(Loss, chance.loss);
  return bag.Draw(engine::World::Current().random(), kSwaps).value_or(Win);
}

std::string DifficultySelectorRuleClass::ToString() const {
  return fmt::format("var:{0}  range:[{1}{2}]   Win:{3}  Loss:{4}", var,
                     range.empty() ? "" : std::to_string(range[0]),
                     range.size() < 2 ? "" : "," + std::to_string(range[1]), chance.win, chance.loss);
}

DifficultyTarget DifficultySelectorClass::Select() {
  UpdateVaribels();
  // The default of -1 lies below any count of games, so nothing is forced while the key is absent.
  if (GamesPlayed() < platform::Prefs().GetInt(model::kForceLossKey, -1)) return Loss;
  if (Ruls.empty()) return StaticSelect();
  const DifficultyTarget target = SelectByRules();
  Trace(DEBUGMODE, "select == {0}", engine::EnumName(target));
  AddResult(target);
  return target;
}

DifficultyTarget DifficultySelectorClass::StaticSelect() const {
  Trace(DEBUGMODE, "StaticSelect");
  Trace(DEBUGMODE, "winRate:{0}   Winstick:{1}    Lossstick:{2}", WinRate, StrikStatues(Win),
        StrikStatues(Loss));
  // Stands before the test for a run of losses, so a beginner gets Loss however long that run is.
  if (StrikStatues(Win) > kLongestRun || GamesPlayed() < kBeginnerGames) return Loss;
  if (StrikStatues(Loss) > kLongestRun) return Win;
  return WinRate <= 0 ? Loss : Win;
}

// Searches backwards for the first different result; its distance from the end is the run. After
// Win, Loss, Loss the run is 2 for Loss and 0 for Win. With no different result it is the whole
// history.
int DifficultySelectorClass::StrikStatues(DifficultyTarget target) const {
  const auto other = std::find_if(SequencyResult.rbegin(), SequencyResult.rend(),
                                  [&](DifficultyTarget result) { return result != target; });
  return static_cast<int>(other - SequencyResult.rbegin());
}

void DifficultySelectorClass::UpdateVaribels() {
  // These keys are the names a rule's `var` has to match exactly.
  varibles = {{"Match", GamesPlayed()},
              {"WinStick", StrikStatues(Win)},
              {"LossStick", StrikStatues(Loss)},
              {"WinRate", WinRate}};
  Trace(DEBUGMODE, "Match:{0}   WinStick:{1}    LossStick:{2}   WinRate:{3}", GamesPlayed(),
        StrikStatues(Win), StrikStatues(Loss), WinRate);
}

// The first matching rule decides, so narrow rules belong before broad ones.
DifficultyTarget DifficultySelectorClass::SelectByRules() const {
  for (std::size_t i = 0; i < Ruls.size(); ++i) {
    const bool matches = Ruls[i].IsMatch(varibles);
    Trace(DEBUGMODE, "{0}-[{1} ] == {2}", i, Ruls[i].ToString(), matches);
    if (matches) return Ruls[i].Select();
  }
  return Win;
}

}  // namespace match
