/*
 * Answers which step of a quest's ladder is current, where that step begins and whether a day is
 * running, and parses the days from JSON. A condition that is no string or has an unknown name
 * becomes `None`.
 */
#include "events/quests/quest_records.h"

#include <algorithm>

#include "core/services/unix_time_ctrl.h"
#include "engine/json/json.h"

namespace screens {

model::QuestType LenientQuestType::ReadJson(engine::json::Reader& /*reader*/,
                                            const engine::json::Value& value) {
  if (!value.IsString()) return model::QuestType::None;
  return engine::ParseEnum<model::QuestType>(value.AsString()).value_or(model::QuestType::None);
}

void LenientQuestType::WriteJson(engine::json::Writer& writer, model::QuestType type) {
  engine::json::WriteValue(writer, type);
}

const QuestStep* QuestClass::GetCurrentStep(const model::UserQuestClass* quest) const {
  if (steps.empty()) return nullptr;
  if (!quest) return &steps.front();
  // Goes by taken prizes and not by progress: a reached step stays current until its prize is
  // taken, even when later targets are reached too.
  const auto open =
      std::ranges::find_if(steps, [quest](const QuestStep& step) { return !quest->IsPrizeTaken(step.id); });
  return open == steps.end() ? &steps.back() : &*open;
}

int QuestClass::GetStepNumber(std::string_view step_id) const {
  const auto found = std::ranges::find(steps, step_id, &QuestStep::id);
  return found == steps.end() ? 0 : static_cast<int>(found - steps.begin()) + 1;
}

int QuestClass::GetSumOfLastStepsTarget(std::string_view step_id) const {
  const int number = GetStepNumber(step_id);
  // The number counts from 1, so the step before sits at `number - 2`: with targets 5, 12 and 20,
  // the third step has number 3 and gives `steps[1]`, 12.
  return number > 1 ? steps[number - 2].target : 0;
}

bool QuestCollection::IsActive() const {
  // Without a clock the time is 0, which lies before any positive start.
  return IsActive(core::UnixTimeCtrl::ins ? core::UnixTimeCtrl::ins->Now_unix : 0);
}

const QuestClass* QuestCollection::GetCondition(model::QuestType condition) const {
  const auto found = std::ranges::find(quests, condition, &QuestClass::condition);
  return found == quests.end() ? nullptr : &*found;
}

std::optional<std::vector<QuestCollection>> ReadQuestCollections(std::string_view json_text) {
  return engine::json::TryRead<std::vector<QuestCollection>>(json_text,
                                                             {.nulls = engine::json::Nulls::Clear});
}

}  // namespace screens
