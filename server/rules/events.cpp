/*
 * Decides which dated events are open to a user and turns the user's deeds into quest progress.
 * CountDeeds goes from the running carnivals to those of their quest days that hold now, and adds
 * to counters kept in the account. What can be done comes from the configuration and only progress
 * is stored, so the caller has to save the account afterwards.
 */
#include "server/rules/events.h"

#include <nlohmann/json.hpp>

#include "server/lookup.h"
#include "server/world/calendar.h"

namespace server {
namespace {

// How far the deeds move one quest. With a minValue of 10, a margin of 12 gives 1 and a margin of
// 9 gives 0; a larger margin never gives more than 1. Other conditions give their own count, or 0
// when the deeds do not mention them.
int Worth(const Deeds& deeds, const Json& quest) {
  const std::string condition = quest.at("condition");
  if (condition == "PointDiffrence") return deeds.winning_margin >= quest.value("minValue", 1) ? 1 : 0;
  const auto count = deeds.counts.find(condition);
  return count != deeds.counts.end() ? count->second : 0;
}

Json PointsView(const std::vector<EventProgress>& list) {
  Json points = Json::array();
  for (const EventProgress& progress : list)
    points.push_back({{"id", progress.id}, {"point", progress.points}});
  return points;
}

}  // namespace

Json RunningEvents(const Session& session, const char* type) {
  Json running = Json::array();
  for (Json& event : DatedEvents(session.world.config, session.now)) {
    // An event that does not say otherwise is active and open from level 0.
    const bool is_open =
        event.value("active", true) && event.value("minLvl", 0) <= session.account.wallet.level;
    if (is_open && event.value("type", "") == type && PeriodOf(event).Holds(session.now)) {
      running.push_back(std::move(event));
    }
  }
  return running;
}

// The reference points into `list` and holds only until the next entry is added, which may move
// them all. A new entry takes the end of the carnival, not that of the quest day.
EventProgress& ProgressIn(std::vector<EventProgress>& list, const std::string& id, const Json& carnival) {
  EventProgress* known = FindBy(list, &EventProgress::id, id);
  return known != nullptr ? *known : list.emplace_back(EventProgress{id, PeriodOf(carnival).end});
}

Json CountDeeds(Session& session, const Deeds& deeds) {
  Json today = Json::array();
  if (!session.PastTutorial()) return today;
  const Json days = DatedQuests(session.world.config, session.now);
  for (const Json& carnival : RunningEvents(session, "Carnival")) {
    for (const Json& id : carnival.value("quest", Json::array())) {
      const Json* day = FindEntry(days, "id", id);
      // An id that is missing from the dated quests is passed over, like a day that is not running
      // now.
      if (day == nullptr || !PeriodOf(*day).Holds(session.now)) continue;
      // Makes an entry even when no deed counts, so an open day always appears in the result.
      EventProgress& progress = ProgressIn(session.account.quests, id, carnival);
      for (const Json& quest : day->at("quests")) {
        // Games announce every counter that is new to them, so one at 0 is not written.
        if (const int worth = Worth(deeds, quest); worth > 0)
          progress.counters[quest.at("condition")] += worth;
      }
      today.push_back(QuestView(progress));
    }
  }
  return today;
}

Json QuestView(const EventProgress& quest) {
  return {{"quest_id", quest.id}, {"progress", quest.counters}, {"take", quest.taken}};
}

// Carnivals fill both "challengePoint" and "challengeTakenPrize"; the events of type "Challenge"
// have no part in it.
Json TemporaryDataView(const Account& account) {
  Json taken = Json::array();
  for (const EventProgress& carnival : account.carnivals) {
    taken.push_back({{"id", carnival.id}, {"prize_id", carnival.taken}});
  }
  return {{"challengePoint", PointsView(account.carnivals)},
          {"questPoint", PointsView(account.quests)},
          {"challengeTakenPrize", taken},
          {"social_rewards", account.social_rewards}};
}

}  // namespace server
