/// Holds the carnival quests of the remote configuration and claims the prize of a reached step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "events/quests/quest_records.h"
#include "model/api/answer.h"
#include "model/api/event_records.h"

namespace screens {

class QuestHandler : public engine::Component {
 public:
  static inline QuestHandler* instance = nullptr;

  /// Once a run, after the profile has loaded and before the live-operations calendar.
  void Init();
  /// The first collection of that id, or null.
  const QuestCollection* GetQuestCollection(std::string_view questId) const;
  /// Receives the answer only when it came with its success status and could be read. A quest outside any
  /// carnival sends no `challenge_id`.
  void TakePrize(const std::string& questId, const std::string& stepId,
                 const std::optional<std::string>& challengeId,
                 model::OnRecord<model::QuestPrizeResponse> callback);

  std::vector<QuestCollection> QuestCollections;
  /// The profile's progress as it was at `Init`; the profile itself is what screens read.
  std::vector<model::UserQuestPtr> UserQuestCollection;

 private:
  void Awake() override { Publish(instance); }
};

}  // namespace screens
