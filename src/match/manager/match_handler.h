/// The menu's side of a match: finds the opponent, keeps the record, reports the result and applies it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/upward.h"
#include "engine/scene/component.h"
#include "match/rules/match_class.h"
#include "model/api/match_records.h"
#include "model/profile/match_profile.h"

namespace match {

/// The preference that exists from finding an opponent until the match has ended or been given up.
inline constexpr char kMatchIdKey[] = "MatchId";

class MatchHandler : public engine::Component, public core::MatchResults {
 public:
  static inline MatchHandler* Instance = nullptr;

  /// The record's own handler, or that of the match being looked for. Never null.
  std::shared_ptr<match::DifficultyHandlerClass> DifficultyHandlerClass =
      std::make_shared<match::DifficultyHandlerClass>();
  match::DifficultySelectorClass DifficultySelectorClass;
  /// Replaced in place, so a reference to it stays good.
  MatchClass Match;
  model::MatchProfileClass TeamA;
  model::MatchProfileClass TeamB;
  /// The rules in force; one set of 12 until the server's have been read.
  MatchOption DefultMatchOption{1, 12, 12};
  /// Kept from a successful report until it has been applied.
  std::optional<model::EndMatchResponse> EndMatchResponse;
  bool DoubleCoin = false;
  bool DoublePoint = false;

  /// Once, after the profile has loaded.
  void init();
  bool checkTuturialMatch() const;
  /// Starts a new match, or the tutorial match that is due.
  void FindMatch();
  /// Resumes the saved match against that opponent.
  void FindMatch(const std::string& user_id);
  void GetTeamForTutorial();
  /// Takes the user's snapshot and chooses the result to steer for.
  void PrepareMatch();
  /// Asks whether to resume the unfinished match. `end` gets false when it is resumed, true once it has
  /// been given up, and nothing when giving up fails.
  void KillMatch(std::function<void(bool)> end);

  /// Reports the record. In the match scene the answer waits for the return to the menu.
  void EndMatch(bool is_in_gameplay);
  /// Reports a made-up score.
  void EndMatch(int team_a_points, int team_b_points);
  /// Applies the kept answer, if there is one, and forgets it.
  void ApplyEndMatchResponse(bool is_kill_match);
  void OnReturnToMenu() override { ApplyEndMatchResponse(false); }
  /// Whether leaving a match opens the league table before home.
  static bool LeagueTableFollows();

 protected:
  void Awake() override;

 private:
  void RequestOpponent(const model::FindMatchRequest& request,
                       std::function<void(const std::string&)> set_up);
  void TakeOpponent(const model::FindMatchResponse& opponent);
  void StartRecord(const std::string& id);
  void GiveUp(const std::function<void(bool)>& end);

  model::EndMatchRequest BuildReport() const;
  void SendReport(const model::EndMatchRequest& report, bool is_in_gameplay);
  void OfferRetry(bool is_in_gameplay);
  void RefuseReport(bool is_in_gameplay);
  void SendResultEvents(bool user_won) const;
};

/// Adds the match manager to the menu scene, after the model's services.
void AddMatchManager(engine::Node& root);

}  // namespace match
