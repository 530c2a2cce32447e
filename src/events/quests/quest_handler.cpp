/*
 * Loads the quest collections from the remote configuration, finds them by id and claims the
 * prizes of their steps. Init also takes the user's quest record from the profile, so the profile
 * has to be loaded before it runs.
 */
#include "events/quests/quest_handler.h"

#include <algorithm>

#include "core/http/new_folder.h"
#include "engine/base/log.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"

namespace screens {

void QuestHandler::Init() {
  UserQuestCollection = model::UserProfile().quest.QuestCollection;
  const std::string text = model::Backend().RemoteConfig.GetKeyString("quest");
  std::optional<std::vector<QuestCollection>> collections = ReadQuestCollections(text);
  // An empty configuration counts as no quests and passes quietly; text that cannot be parsed is
  // logged. Either way the list ends up empty.
  if (!collections && !text.empty()) engine::LogWarning("The quest configuration cannot be read");
  QuestCollections = std::move(collections).value_or(std::vector<QuestCollection>{});
}

// The pointer leads into QuestCollections, so it must not be kept across another Init, which
// replaces the list.
const QuestCollection* QuestHandler::GetQuestCollection(std::string_view questId) const {
  const auto found = std::ranges::find(QuestCollections, questId, &QuestCollection::id);
  return found == QuestCollections.end() ? nullptr : &*found;
}

void QuestHandler::TakePrize(const std::string& questId, const std::string& stepId,
                             const std::optional<std::string>& challengeId,
                             model::OnRecord<model::QuestPrizeResponse> callback) {
  const model::QuestPrizeRequest request{.quest_id = questId, .step_id = stepId, .challenge_id = challengeId};
  model::Backend().Send(
      model::api::kTakeQuestPrize, request,
      [callback = std::move(callback)](const core::HttpResponse<model::QuestPrizeResponse>& answer) {
        engine::Call(callback, model::RecordOf(answer));
      });
}

}  // namespace screens
