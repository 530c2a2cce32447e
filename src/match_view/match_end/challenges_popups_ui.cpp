#include "match_view/match_end/challenges_popups_ui.h"

#include "events/quests/quest_handler.h"
#include "events/quests/quest_popup_ui.h"
#include "model/profile/profile_handler.h"

namespace screens {

namespace {

/// Whether the profile already holds this value for the counter.
bool Unchanged(const model::UserQuestPtr& known, model::QuestType type, int value) {
  if (!known) return false;
  const auto found = known->progress.find(type);
  return found != known->progress.end() && found->second == value;
}

}  // namespace

void ChallengesPopupsUI::InitQuests(const model::EndMatchResponse& endMatchResponse) {
  std::size_t used = 0;
  const QuestHandler* handler = QuestHandler::instance;
  for (const model::UserQuestClass& quest : endMatchResponse.quests) {
    if (used == QuestPopups.size()) break;
    const QuestCollection* day = handler ? handler->GetQuestCollection(quest.quest_id) : nullptr;
    if (!day || !day->IsActive()) continue;
    const model::UserQuestPtr known = model::UserProfile().quest.Get(quest.quest_id);
    const auto record = std::make_shared<model::UserQuestClass>(quest);
    for (const auto& [type, value] : quest.progress) {
      if (Unchanged(known, type, value)) continue;
      QuestPopups[used++]->Init(record, {type, value});
      if (used == QuestPopups.size()) break;
    }
  }
  for (std::size_t i = used; i < QuestPopups.size(); ++i) QuestPopups[i]->SetActive(false);
  engine::tween::LocalMoveY(node(), node().LocalPosition().y - kSlide, kSlideSeconds).Unscaled();
}

}  // namespace screens
