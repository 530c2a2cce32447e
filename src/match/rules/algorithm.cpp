/*
 * Turns two powers into a random outcome for a receive or a block. The powers are reduced to one
 * of five comparisons, the comparison picks a column of weights from the loaded rows, and a
 * weighted draw over that column gives the outcome, which is then tallied. Both initilize methods
 * read JSON text: one fills the steps and the powers by level, the other the weight rows. The
 * ability object is held by pointer, so it has to outlive the Algorithm that uses it.
 */
#include "match/rules/algorithm.h"

#include <cmath>

#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "match/rules/bag.h"
#include "match/rules/trace.h"
#include "model/look_up.h"

namespace match {
namespace {

using engine::EnumName;
using engine::kEnumMembers;
using engine::json::TryRead;
using engine::json::Value;

// Exchanges only reorder the bag, so this number does not change the odds set by the weights.
constexpr int kSwaps = 10;

Value TreeOf(std::string_view text) { return Value::TryParse(text).value_or(Value()); }

Algorithm::AlgotithmData ReadRow(Algorithm::Result outcome, const Value& weights) {
  Algorithm::AlgotithmData row{outcome, {}};
  for (const auto& [comparison, name] : kEnumMembers<Algorithm::compareResult>) {
    // A missing or unreadable weight leaves its key out, and MakeResult then counts it as 0.
    if (const auto weight = TryRead<int>(weights[name])) row.data[comparison] = *weight;
  }
  return row;
}

std::string RowText(const Algorithm::AlgotithmData& row) {
  std::string text;
  for (const auto& [comparison, weight] : row.data)
    text += fmt::format("{}={} | ", EnumName(comparison), weight);
  return text;
}

}  // namespace

void AbilityPower::initilize(std::string_view json_text, bool debug_mode) {
  DEBUGMODE = debug_mode;
  const Value tree = TreeOf(json_text);
  if (!tree.IsObject()) return;
  // Once the text is an object, a missing step becomes 0, not the default of 5 or 15.
  step1 = TryRead<float>(tree["compareStep"]["step1"]).value_or(0);
  step2 = TryRead<float>(tree["compareStep"]["step2"]).value_or(0);
  for (const auto& [rarity, name] : kEnumMembers<model::PlayerRarity>) {
    // A rarity without a readable list keeps the powers it had.
    if (auto powers = TryRead<std::vector<int>>(tree["algorithm"][name]))
      AlgoritmPlayerPower[rarity] = *powers;
  }
}

int AbilityPower::GetAlgoritmPlayerPower(model::PlayerRarity rarity, int level) const {
  const auto powers = AlgoritmPlayerPower.find(rarity);
  return powers == AlgoritmPlayerPower.end() ? -1 : model::EntryForLevel(powers->second, level).value_or(-1);
}

// Lets compare work before initilize has run, with steps of 5 and 15 and no powers by level.
const AbilityPower& Algorithm::Ability() const {
  static const AbilityPower defaults;
  return abilityPower != nullptr ? *abilityPower : defaults;
}

void Algorithm::initilize(std::string_view json_text, const AbilityPower& ability, bool debug_mode,
                          Situation situation) {
  abilityPower = &ability;
  DEBUGMODE = debug_mode;
  situation_ = situation;
  // Rows of an earlier situation would otherwise stay in the draw.
  AllData.clear();
  Trace(DEBUGMODE, "situation:{0}", EnumName(situation));
  const Value tree = TreeOf(json_text);
  for (const auto& [outcome, name] : kEnumMembers<Result>) {
    // Outcomes are sorted by name prefix: RSV_Good belongs to RSV, BLK_No to BLK, and Nan to
    // neither. A new enumerator needs the right prefix to be loaded.
    if (!name.starts_with(EnumName(situation)) || tree[name].IsNull()) continue;
    AllData[outcome] = ReadRow(outcome, tree[name]);
    Trace(DEBUGMODE, "AllData => {0}   {1}", name, RowText(AllData[outcome]));
  }
}

Algorithm::Result Algorithm::MakeDecision(float power1, float power2, Result ignore_result) {
  Trace(DEBUGMODE, "MakeDecision:[{0}] vs [{1}] ", power1, power2);
  const compareResult comparison = compare(power1, power2);
  Trace(DEBUGMODE, "ResultCompare: {}", EnumName(comparison));
  const Result result = MakeResult(comparison, ignore_result);
  Trace(DEBUGMODE, "FinalResult: {}", EnumName(result));
  addStatic(comparison, result);
  return result;
}

Algorithm::Result Algorithm::MakeDecision(const model::PlayerClass& player1,
                                          const model::PlayerClass& player2) {
  const auto power_of = [&](const model::PlayerClass& player) {
    return static_cast<float>(Ability().GetAlgoritmPlayerPower(player.rarity, player.level));
  };
  Trace(DEBUGMODE, "MakeDecisionBy Player: {} vs {} ", player1.id, player2.id);
  return MakeDecision(power_of(player1), power_of(player2));
}

// The difference is a share of the first power, so swapping the arguments can change more than the
// sign. With steps of 5 and 15, 100 against 86 gives 14 and is `more`, while 86 against 100 gives
// about -16.3 and is `muchLess`. A difference equal to a step stays in the milder class.
Algorithm::compareResult Algorithm::compare(float power1, float power2) const {
  // Two zero powers give NaN, which passes neither test; a zero first power alone gives minus infinity.
  const float percent = (power1 - power2) / power1 * 100;
  if (std::abs(percent) > Ability().step2)
    return percent > 0 ? compareResult::muchMore : compareResult::muchLess;
  if (std::abs(percent) > Ability().step1) return percent > 0 ? compareResult::more : compareResult::less;
  return compareResult::equal;
}

// Weights need not add up to 100: 30 and 10 give odds of three to one. Leaving out the ignored
// outcome shares its odds among the rest in proportion.
Algorithm::Result Algorithm::MakeResult(compareResult comparison, Result ignore_result) const {
  Bag<Result> bag;
  for (const auto& [outcome, row] : AllData) {
    if (outcome == ignore_result) continue;
    const int weight = row.data.contains(comparison) ? row.data.at(comparison) : 0;
    Trace(DEBUGMODE, "MakeResult For {0} in Chance {1}", EnumName(outcome), weight);
    bag.Add(outcome, weight);
  }
  const Result fallback = situation_ == Situation::RSV ? Result::RSV_Good : Result::BLK_No;
  return bag.Draw(engine::World::Current().random(), kSwaps).value_or(fallback);
}

void Algorithm::addStatic(compareResult comparison, Result result) {
  const auto entry = std::ranges::find_if(statics, [&](const AlgorithmStatics& tally) {
    return tally.compare == comparison && tally.res == result;
  });
  if (entry == statics.end()) {
    statics.push_back({comparison, result, 1});
  } else {
    ++entry->count;
  }
}

}  // namespace match
