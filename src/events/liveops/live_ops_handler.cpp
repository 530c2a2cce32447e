/*
 * Turns the live-event configuration into a dated calendar and ties it to buttons on the home hub.
 * Init reads the text, expands repeating events, sorts the result by start into ChallengeData and
 * binds buttons to the active ones. The lookups walk that same list from the front, so the
 * earliest match wins, and before Init has filled it they find nothing.
 */
#include "events/liveops/live_ops_handler.h"

#include <algorithm>

#include "core/config/config_class.h"
#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "events/liveops/challenge_ui.h"
#include "model/api/endpoints.h"
#include "model/model_services.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"

namespace screens {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;

// Works on a clone, so the occurrences keep dates of their own and the base stays unchanged.
// timeToShow is a lead time: a start of 1000000 with a timeToShow of 3600 is shown from 996400.
ChallengePtr Occurrence(const ChallengeResponse& base, std::int64_t start) {
  ChallengePtr occurrence = base.Clone();
  occurrence->startUnix = static_cast<int>(start);
  occurrence->endUnix = static_cast<int>(start + base.duration);
  occurrence->timeToShowUnix = static_cast<int>(start - base.timeToShow);
  return occurrence;
}

// Days and weeks are fixed steps in seconds; months vary in length, so that step is left to the
// time service, which also gets the event's original start.
std::int64_t NextStart(const ChallengeResponse& base, std::int64_t start) {
  switch (base.repeat) {
    case ChallengeRepeat::Daily: return start + kDay;
    case ChallengeRepeat::Weekly: return start + kWeek;
    default: return core::UnixTimeCtrl::GetNextMonthSameDayUnix(static_cast<int>(start), base.start);
  }
}

}  // namespace

void LiveOpsHandler::Awake() {
  Publish(Instance);
  world().Provide<model::LiveEvents>(*this, this);
}

std::vector<ChallengePtr> LiveOpsHandler::ExpandChallenges(const std::vector<ChallengePtr>& events,
                                                           int days) {
  const std::int64_t horizon = std::int64_t{ChallengeServerNow()} + std::int64_t{days} * kDay;
  std::vector<ChallengePtr> expanded;
  for (const ChallengePtr& event : events) {
    if (!event || !event->active) continue;
    switch (event->repeat) {
      case ChallengeRepeat::Once: expanded.push_back(event); break;
      case ChallengeRepeat::Daily:
      case ChallengeRepeat::Weekly:
      case ChallengeRepeat::Monthly:
        // The walk begins at the first start, so past occurrences stay in the calendar, and a
        // start exactly on the horizon is left out. A weekly event first held 10 days ago,
        // expanded for 14 days, gives starts at days -10, -3, 4 and 11; day 18 is beyond the
        // horizon.
        for (std::int64_t start = event->startUnix; start < horizon;) {
          expanded.push_back(Occurrence(*event, start));
          const std::int64_t next = NextStart(*event, start);
          // A calendar that cannot move on has nothing more to give.
          if (next <= start) break;
          start = next;
        }
        break;
      default: break;
    }
  }
  return expanded;
}

void LiveOpsHandler::Init() {
  try {
    const std::string list = core::NewFolder::Instance->RemoteConfig.GetKeyString("liveOps");
    std::vector<ChallengePtr> data = ExpandChallenges(ReadChallenges(list), kDaysAhead);
    std::ranges::stable_sort(data, {}, &ChallengeResponse::startUnix);
    // Assigned last, so an exception while reading or expanding leaves the former calendar in
    // place, and the buttons below are still bound from it.
    ChallengeData = std::move(data);
  } catch (const std::exception& failure) {
    engine::LogWarning("liveOps: {}", failure.what());
  }

  HomeMenu* home = UiHandler::Instance ? UiHandler::Instance->HomeMenu : nullptr;
  // Cleared before the early return, so that without a home menu no pointers to earlier buttons
  // remain for SetState to call.
  ChallengeUICollection.clear();
  if (!home) return;
  home->DeactiveChallengeUI();
  const auto bind = [&](const ChallengePtr& event) {
    engine::Node* slot = home->GetChallengeUI();
    if (!slot) return false;
    ChallengeUI& button = ChallengeUI::On(*slot);
    ChallengeUICollection.push_back(&button);
    button.Init(event);
    return true;
  };
  // Once the hub has no slot left, the remaining active events go without a button.
  for (const ChallengePtr& event : ChallengeData) {
    if (event->IsActive() && !bind(event)) return;
  }
  // With nothing active, one button still gets the first calendar entry, or null when the calendar
  // is empty.
  if (ChallengeUICollection.empty()) bind(ChallengeData.empty() ? nullptr : ChallengeData.front());
}

void LiveOpsHandler::SetState() {
  for (ChallengeUI* button : ChallengeUICollection) button->SetState();
}

// Matches any part of the key, so "cup" finds "spring_cup_3"; an empty key matches the first
// event.
ChallengePtr LiveOpsHandler::GetChallenge(std::string_view key) const {
  for (const ChallengePtr& event : ChallengeData) {
    engine::LogInfo("challenge key: {}", event->key);
    if (event->key.find(key) != std::string::npos) return event;
  }
  return nullptr;
}

std::string LiveOpsHandler::GetChallengeName(std::string_view questId) const {
  for (const ChallengePtr& event : ChallengeData) {
    if (event->type == ChallengeType::Carnival &&
        std::ranges::find(event->quest, questId) != event->quest.end())
      return event->title;
  }
  return {};
}

std::vector<ChallengePtr> LiveOpsHandler::GetNotStartedChallenges() const {
  const int now = ChallengeServerNow();
  std::vector<ChallengePtr> coming;
  std::ranges::copy_if(ChallengeData, std::back_inserter(coming),
                       [now](const ChallengePtr& event) { return event->startUnix >= now; });
  return coming;
}

void LiveOpsHandler::TakePrize(const std::string& challengeId, const std::string& prizeId, OnPrize callback) {
  const model::ChallengePrizeRequest request{.challenge_id = challengeId, .prize_id = prizeId};
  model::Backend().Send(
      model::api::kTakeChallengePrize, request,
      [callback = std::move(callback)](const core::HttpResponse<model::CarnivalPrizeResponse>& answer) {
        engine::Call(callback, model::RecordOf(answer));
      });
}

}  // namespace screens
