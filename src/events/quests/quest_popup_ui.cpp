/*
 * Fills the notice from the quest configuration and one counter reading. Every lookup must succeed
 * before a field is touched, so a failed call leaves the popup as it was; the day and the quest
 * are then copied, which frees it from the handler's list.
 */
#include "events/quests/quest_popup_ui.h"

#include "core/util/extention.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/live_ops_handler.h"
#include "events/quests/quest_handler.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {

void QuestPopupUI::Init(const model::UserQuestPtr& record, std::pair<model::QuestType, int> condition) {
  const auto [type, value] = condition;
  if (!record || type == model::QuestType::None || !QuestHandler::instance) return;
  const QuestCollection* day = QuestHandler::instance->GetQuestCollection(record->quest_id);
  const QuestClass* quest = day ? day->GetCondition(type) : nullptr;
  if (!quest || !quest->GetCurrentStep(record.get())) return;
  Quest = record;
  QuestData = *day;
  QuestConditon = *quest;
  // Looked up again in the copy, because the step found above lies in the handler's list and not
  // in `QuestConditon`.
  CurrentStep = QuestConditon->GetCurrentStep(record.get());
  const int previous = QuestConditon->GetSumOfLastStepsTarget(CurrentStep->id);
  core::Extention::SetLocalizedStringOrText(Title, "QuestTable", engine::EnumName(type) + "Title");
  const std::string carnival =
      LiveOpsHandler::Instance ? LiveOpsHandler::Instance->GetChallengeName(record->quest_id) : std::string();
  Info->SetActive(!carnival.empty());
  core::Extention::SetLocalizedStringOrText(Info, "UiTable", carnival);
  // With targets 5 and 12 and a new value of 9, the bar runs to 7 and stands at 4.
  ProgressBar->SetAmount(0, static_cast<float>(CurrentStep->target - previous),
                         static_cast<float>(value - previous), true);
  SetActive(true);
}

}  // namespace screens
