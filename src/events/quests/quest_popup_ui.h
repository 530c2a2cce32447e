/// The small notice at the end of a match that shows how far the match moved one quest's counter.
#pragma once

#include <optional>
#include <utility>

#include "engine/ui/element.h"
#include "events/quests/quest_records.h"

namespace ui {
class Text;
}  // namespace ui

namespace screens {

class ProgressBarUI;

class QuestPopupUI : public engine::Component {
 public:
  /// Shows the counter's new value against the step it counts towards; nothing for a record, condition, day,
  /// quest or step that is missing.
  void Init(const model::UserQuestPtr& record, std::pair<model::QuestType, int> condition);

  ui::Text* Title = nullptr;
  ui::Text* Info = nullptr;
  ProgressBarUI* ProgressBar = nullptr;

  model::UserQuestPtr Quest;
  std::optional<QuestCollection> QuestData;
  std::optional<QuestClass> QuestConditon;
  /// Inside `QuestConditon`.
  const QuestStep* CurrentStep = nullptr;
};

ui::Element Layout(QuestPopupUI& popup);

}  // namespace screens
