/*
 * Keeps quest progress as shared records found by quest id. Server updates overwrite counters with
 * new totals, while AddProgress adds to them locally.
 */
#include "model/profile/quest_profile.h"

#include "model/look_up.h"

namespace model {

void UserQuestClass::Update(const UserQuestClass& quest) {
  // Counters missing from the update stay: Play 3 and Win 1, updated with Play 5, become Play 5
  // and Win 1.
  for (const auto& [type, count] : quest.progress) progress[type] = count;
  if (!quest.take.empty()) take = quest.take;
}

int UserQuestClass::GetProgress(QuestType type) const {
  const auto found = progress.find(type);
  return found == progress.end() ? 0 : found->second;
}

bool UserQuestClass::IsPrizeTaken(std::string_view step_id) const {
  return std::ranges::find(take, step_id) != take.end();
}

void QuestProfile::Set(const std::vector<UserQuestClass>& quests) {
  QuestCollection = MakeShared<UserQuestClass>(quests);
}

void QuestProfile::Update(const std::vector<UserQuestClass>& quests) {
  for (const UserQuestClass& quest : quests) {
    if (const UserQuestPtr known = Get(quest.quest_id)) {
      // Changes the shared record in place, so whoever holds a pointer to it sees the new
      // progress.
      known->Update(quest);
    } else {
      QuestCollection.push_back(std::make_shared<UserQuestClass>(quest));
    }
  }
}

UserQuestPtr QuestProfile::Get(std::string_view quest_id) const {
  return FindShared(QuestCollection, [&](const UserQuestClass& quest) { return quest.quest_id == quest_id; });
}

void QuestProfile::AddProgress(QuestType type, int value) {
  // A missing counter is created at 0 before the value is added.
  for (const UserQuestPtr& quest : QuestCollection) quest->progress[type] += value;
}

}  // namespace model
