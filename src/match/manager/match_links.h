/// What the match manager asks of the screens and of the match scene. Whoever implements one of these
/// provides it to the world; until then, the defaults do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "model/api/match_records.h"

namespace match {

struct TutorialTries {
  /// The try record as JSON text.
  std::string json;
  int sum = 0;
  std::int64_t seconds = 0;
};

/// What the match scene adds to the result report.
class MatchScene {
 public:
  virtual ~MatchScene() = default;

  virtual std::optional<model::MatchTotals> UserTotals() const { return std::nullopt; }
  virtual std::optional<TutorialTries> Tries() const { return std::nullopt; }
};

class PreMatchView {
 public:
  virtual ~PreMatchView() = default;

  /// Presents both sides of `MatchHandler`; its start button loads the match scene.
  virtual void Init() {}
};

class MatchEndView {
 public:
  virtual ~MatchEndView() = default;

  virtual void InitAfterEndMatchResponse(const model::EndMatchResponse& /*answer*/) {}
  /// Offers a retry, which calls `MatchHandler::EndMatch(true)` again.
  virtual void InitAfterFailedEndMatchResponse() {}
};

class Onboarding {
 public:
  virtual ~Onboarding() = default;

  /// Runs the step that belongs to the new number of games won.
  virtual void EndMacth() {}
  virtual bool IsEnd() const { return true; }
};

class HomeWidgets {
 public:
  virtual ~HomeWidgets() = default;

  virtual void InitBallBasket() {}
  virtual void SetChallengeAlarm() {}
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;

  virtual void AddLevel(int /*amount*/) {}
  /// Whether it showed itself.
  virtual bool CheckForLike() { return false; }
};

/// Counts the matches after which the offer shows itself.
class OfferPrompt {
 public:
  virtual ~OfferPrompt() = default;

  virtual void ShowOffer() {}

  int PlayCounter = 0;
  /// Whether it has shown itself in this run.
  bool AutoShowOffer = false;
};

class LeagueTable {
 public:
  virtual ~LeagueTable() = default;

  /// Opens on its first tab with the profile's own data, without a request or an opening animation.
  virtual void ShowAfterMatch(engine::Action /*on_close*/, engine::Action /*on_ranks_animated*/) {}
};

}  // namespace match
