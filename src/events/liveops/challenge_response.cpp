/*
 * Reads the remote event list into shared records and tells, from the user's level and the server
 * clock, whether an event is open.
 */
#include "events/liveops/challenge_response.h"

#include "core/services/unix_time_ctrl.h"
#include "engine/json/json.h"
#include "engine/json/value.h"
#include "model/profile/profile_handler.h"

namespace screens {

int ChallengeServerNow() { return core::UnixTimeCtrl::ins ? core::UnixTimeCtrl::ins->Now_unix : 0; }

bool ChallengeResponse::IsLevelReached() const {
  const int level = model::ProfileHandler::Instance ? model::UserProfile().level : 0;
  return level >= minLvl;
}

bool ChallengeResponse::IsTimeToShow() const {
  // Both sides are widened to 64 bits, so that subtracting a long lead cannot overflow int.
  return std::int64_t{ChallengeServerNow()} >= std::int64_t{startUnix} - timeToShow;
}

bool ChallengeResponse::IsEnded() const { return endUnix < ChallengeServerNow(); }

std::vector<ChallengePtr> ReadChallenges(std::string_view json_text) {
  std::vector<ChallengePtr> events;
  try {
    const auto list = engine::json::Value::Parse(json_text);
    if (!list.IsArray()) return events;
    for (const auto& item : list.Items()) {
      if (auto event = engine::json::TryRead<ChallengeResponse>(item)) {
        events.push_back(std::make_shared<ChallengeResponse>(std::move(*event)));
      }
    }
  } catch (const engine::json::Error&) {
    // Events already read are dropped too: an error that gets this far gives an empty list, not a
    // partial one.
    events.clear();
  }
  return events;
}

}  // namespace screens
