/// The carnival quests of the remote key "quest": one collection a carnival day, each quest a ladder of steps
/// with growing targets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "model/items/shop_item.h"
#include "model/profile/quest_profile.h"

namespace screens {

/// A condition this build cannot name is no condition, rather than a day lost.
struct LenientQuestType {
  static model::QuestType ReadJson(engine::json::Reader& reader, const engine::json::Value& value);
  static void WriteJson(engine::json::Writer& writer, model::QuestType type);
};

struct QuestStep {
  std::string id;
  /// The progress, counted from the quest's start, that completes the step.
  std::int32_t target = 0;
  model::EarnShopClass earn;
};
BOOST_DESCRIBE_STRUCT(QuestStep, (), (id, target, earn))

struct QuestClass {
  std::string title;
  model::QuestType condition = model::QuestType::None;
  /// A threshold that the condition's text names, such as the smallest winning margin.
  std::optional<std::int32_t> minValue;
  /// In order of growing target.
  std::vector<QuestStep> steps;

  /// The first step not yet taken, the last when all are, the first without a record; null without steps.
  const QuestStep* GetCurrentStep(const model::UserQuestClass* quest) const;
  int GetStepCount() const { return static_cast<int>(steps.size()); }
  /// From 1; 0 for a step that is not in the quest.
  int GetStepNumber(std::string_view step_id) const;
  /// The target of the step before this one: 0 for the first, or for a step not in the quest.
  int GetSumOfLastStepsTarget(std::string_view step_id) const;
  bool IsLastStep(const QuestStep& step) const { return !steps.empty() && &step == &steps.back(); }

  using JsonConverters =
      engine::json::Converters<engine::json::Convert<&QuestClass::condition, LenientQuestType>>;
};
BOOST_DESCRIBE_STRUCT(QuestClass, (), (title, condition, minValue, steps))

struct QuestCollection {
  /// What a carnival's `quest` list and the user's progress name.
  std::string id;
  std::string type;
  std::string title;
  /// Unix seconds of the server's clock.
  std::int32_t startUnix = 0;
  std::int32_t endUnix = 0;
  std::int32_t day = 0;
  std::vector<QuestClass> quests;

  /// Whether the server's now lies within the day, both ends included.
  bool IsActive() const;
  bool IsActive(std::int64_t now) const { return startUnix <= now && now <= endUnix; }
  /// The first quest of that condition, or null.
  const QuestClass* GetCondition(model::QuestType condition) const;
};
BOOST_DESCRIBE_STRUCT(QuestCollection, (), (id, type, title, startUnix, endUnix, day, quests))

/// Nothing when the list, or anything in it but a quest's condition, cannot be read.
std::optional<std::vector<QuestCollection>> ReadQuestCollections(std::string_view json_text);

}  // namespace screens
