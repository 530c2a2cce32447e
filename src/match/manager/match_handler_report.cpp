/*
 * Turns the record of a finished match into a report, sends it and decides what follows. EndMatch
 * builds the report from Match and either sends or refuses it. A successful answer is kept in
 * EndMatchResponse, where ApplyEndMatchResponse later finds it. The flag is_in_gameplay goes along
 * the whole path: in the match scene the end view presents the outcome, in the menu the answer is
 * applied at once and a failure opens a message box.
 */
#include <fmt/core.h>

#include "core/services/game_analytics_handler.h"
#include "core/services/scenes_manager.h"
#include "match/manager/match_handler.h"
#include "match/manager/match_links.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"

namespace match {
namespace {

using core::GameAnalyticsHandler;
using core::Use;

constexpr int kTutorialMatches = model::UserMetaData::kTutorialMatches;

int GamesPlayed() { return model::UserProfile().userMetaData.gamePlayedCount; }

void AddTutorialTries(model::EndMatchRequest& report) {
  const std::optional<TutorialTries> tries = Use<MatchScene>().Tries();
  if (!tries) return;
  report.tutorial = tries->json;
  GameAnalyticsHandler::SendEvent(fmt::format("Onboarding:Total:Try:{0}", tries->sum));
  GameAnalyticsHandler::SendEvent("Onboarding:Total:Time", static_cast<float>(tries->seconds));
}

}  // namespace

void MatchHandler::EndMatch(bool is_in_gameplay) {
  // An answer left from an earlier report goes first, or a failed send would leave that old result
  // to be applied on the return to the menu.
  EndMatchResponse.reset();
  model::EndMatchRequest report = BuildReport();
  // The count moves on when an answer is applied, so during the last tutorial match it still reads
  // one less than kTutorialMatches.
  if (GamesPlayed() == kTutorialMatches - 1) AddTutorialTries(report);
  if (GamesPlayed() < kTutorialMatches || Match.IsMatchValid() || model::Backend().TEST) {
    SendReport(report, is_in_gameplay);
  } else {
    RefuseReport(is_in_gameplay);
  }
}

void MatchHandler::EndMatch(int team_a_points, int team_b_points) {
  // A new Set takes the place of the current one, so whoever still holds the old one keeps its
  // points.
  Match.CurrentSet = std::make_shared<Set>();
  Match.CurrentSet->TeamAPoints = team_a_points;
  Match.CurrentSet->TeamBPoints = team_b_points;
  EndMatch(false);
}

model::EndMatchRequest MatchHandler::BuildReport() const {
  const model::TeamClass& team = model::UserProfile().team;
  // The two doubling flags are sent as true or left empty, never as false.
  return {.team_a = Match.ResultSet().TeamAPoints,
          .team_b = Match.ResultSet().TeamBPoints,
          .proPlayer = team.GetPlayerCount(model::PlayerRarity::Pro, true),
          .strPlayer = team.GetPlayerCount(model::PlayerRarity::Str, true),
          .target = engine::EnumName(Match.DifficultyHandlerClass->difficultyTarget),
          .overall_a = TeamA.Team.OverallRating(),
          .overall_b = TeamB.Team.OverallRating(),
          .double_coin = DoubleCoin ? std::optional(true) : std::nullopt,
          .double_point = DoublePoint ? std::optional(true) : std::nullopt,
          .statics = Use<MatchScene>().UserTotals()};
}

void MatchHandler::SendReport(const model::EndMatchRequest& report, bool is_in_gameplay) {
  model::Backend().Send(
      model::api::kEndMatch, report,
      Guard([this, is_in_gameplay](const core::HttpResponse<model::EndMatchResponse>& answer) {
        if (!answer.Succeeded()) return OfferRetry(is_in_gameplay);
        // Kept before the branch, because ApplyEndMatchResponse reads the member and does nothing
        // when it is empty.
        EndMatchResponse = answer.SerializedBody;
        if (!is_in_gameplay) return ApplyEndMatchResponse(false);
        Use<MatchEndView>().InitAfterEndMatchResponse(answer.SerializedBody);
      }));
}

void MatchHandler::OfferRetry(bool is_in_gameplay) {
  if (is_in_gameplay) return Use<MatchEndView>().InitAfterFailedEndMatchResponse();
  Use<core::MessageBox>().Show(
      {.description = "EndMatchFailed", .ok = "Retry", .closable = false, .callback = Guard([this](bool) {
                                                                            // Runs the whole of EndMatch again, so the report is
                                                                            // rebuilt from the record.
                                                                            EndMatch(false);
                                                                          })});
}

void MatchHandler::RefuseReport(bool is_in_gameplay) {
  if (is_in_gameplay) core::ScenesManager::Instance->EndMatch();
  Use<core::MessageBox>().Show({.description = "FakeMatch"});
  GameAnalyticsHandler::SendEvent("FakeMatch");
}

}  // namespace match
