/*
 * Keeps point totals for challenges and quests in two lists of the same shape, so both pairs of
 * setters and getters share the helpers SetPoint and GetPoint. Taken challenge prizes are only
 * read here; they arrive with Set.
 */
#include "model/profile/temporary_data.h"

#include "model/look_up.h"

namespace model {
namespace {

// Overwrites the entry with that id or appends a new one, so repeated calls don't pile up entries.
// The point replaces the old one: 30 followed by 45 leaves 45, not 75.
void SetPoint(std::vector<TemporaryPointClass>& list, const std::string& id, int point) {
  const auto found = std::ranges::find(list, id, &TemporaryPointClass::id);
  (found == list.end() ? list.emplace_back() : *found) = {id, point};
}

std::optional<TemporaryPointClass> GetPoint(const std::vector<TemporaryPointClass>& list,
                                            std::string_view id) {
  return FindCopy(list, [&](const TemporaryPointClass& entry) { return entry.id == id; });
}

}  // namespace

void TemporaryDataProfile::SetChallengePoint(const std::string& challenge_id, int point) {
  SetPoint(Data.challengePoint, challenge_id, point);
}

void TemporaryDataProfile::SetQuestPoint(const std::string& quest_id, int point) {
  SetPoint(Data.questPoint, quest_id, point);
}

std::optional<TemporaryPointClass> TemporaryDataProfile::GetChallengePoint(
    std::string_view challenge_id) const {
  return GetPoint(Data.challengePoint, challenge_id);
}

std::optional<TemporaryPointClass> TemporaryDataProfile::GetQuestPoint(std::string_view quest_id) const {
  return GetPoint(Data.questPoint, quest_id);
}

// Both ids must match within the same entry, since a prize id alone doesn't tell which challenge
// it was taken in. An unknown challenge gives false.
bool TemporaryDataProfile::IsPrizeTaken(std::string_view challenge_id, std::string_view prize_id) const {
  return std::ranges::any_of(Data.challengeTakenPrize, [&](const TemporaryChallengeTakenPrizeClass& taken) {
    return taken.id == challenge_id && std::ranges::count(taken.prize_id, prize_id) > 0;
  });
}

}  // namespace model
