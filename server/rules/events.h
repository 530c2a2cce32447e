/// The user's progress in carnivals and in the quests of their days.
#pragma once

#include <map>
#include <string>

#include "server/api/call.h"

namespace server {

/// What the user has just done.
struct Deeds {
  /// By quest condition.
  std::map<std::string, int> counts;
  /// Of a match that was won, which the condition "PointDiffrence" compares with its own threshold.
  int winning_margin = 0;
};

/// The dated events of that type which run now and which the user's level admits.
Json RunningEvents(const Session& session, const char* type);

/// Made when the user has none.
EventProgress& ProgressIn(std::vector<EventProgress>& list, const std::string& id, const Json& carnival);

/// Counts towards today's quests, once the tutorial is over, and gives those of today.
Json CountDeeds(Session& session, const Deeds& deeds);

Json QuestView(const EventProgress& quest);
Json TemporaryDataView(const Account& account);

}  // namespace server
