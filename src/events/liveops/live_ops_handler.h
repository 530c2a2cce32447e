/// The calendar of live events: the configured events turned into dated occurrences, and the home buttons
/// that show the ones that can be seen now.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "events/liveops/challenge_response.h"
#include "model/api/event_records.h"
#include "model/menu_links.h"

namespace screens {

class ChallengeUI;

class LiveOpsHandler : public engine::Component, public model::LiveEvents {
 public:
  static inline LiveOpsHandler* Instance = nullptr;

  /// How far ahead the start-up expands the calendar.
  static constexpr int kDaysAhead = 14;

  using OnPrize = std::function<void(const std::optional<model::CarnivalPrizeResponse>&)>;

  /// Builds the calendar from "liveOps" and binds the home buttons; once a run, after the profile.
  void Init();
  /// Repeating events become one occurrence per repetition, from their first start up to `days` from now;
  /// inactive events and events that do not repeat as the calendar knows are dropped.
  static std::vector<ChallengePtr> ExpandChallenges(const std::vector<ChallengePtr>& events, int days);
  /// Redraws the home buttons, after a level-up.
  void SetState() override;
  /// The match's leaderboard rows change nothing here: the buttons ask their boards themselves.
  void UpdateUserScore(const std::vector<model::LeaderBoardResponse>& /*entries*/) override {}
  /// The first occurrence whose leaderboard name contains `key`.
  ChallengePtr GetChallenge(std::string_view key) const;
  /// The title of the first carnival that holds the quest collection; "" when none does.
  std::string GetChallengeName(std::string_view questId) const;
  /// The occurrences that start now or later, in calendar order.
  std::vector<ChallengePtr> GetNotStartedChallenges() const;
  /// Claims a carnival's point prize; the callback has nothing unless the server granted it.
  static void TakePrize(const std::string& challengeId, const std::string& prizeId, OnPrize callback);

  /// By start, earliest first.
  std::vector<ChallengePtr> ChallengeData;
  /// The home buttons bound by the last `Init`, in binding order.
  std::vector<ChallengeUI*> ChallengeUICollection;

 private:
  void Awake() override;
};

}  // namespace screens
