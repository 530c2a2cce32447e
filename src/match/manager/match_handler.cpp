/*
 * Finds an opponent, writes the match record and settles a match that was left unfinished. Both
 * forms of FindMatch turn to GetTeamForTutorial while the account still has lessons to win.
 * Otherwise PrepareMatch sets up the user's side and the difficulty, and RequestOpponent asks the
 * server, fills TeamB and hands the opponent's id to a callback, which starts a new record or
 * refreshes the loaded one. KillMatch leads back into this path when the user resumes, or to
 * GiveUp when he forfeits. PrepareMatch has to come first, because the record takes the difficulty
 * that it sets.
 */
#include "match/manager/match_handler.h"

#include "core/config/live_options.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/scenes_manager.h"
#include "match/manager/manipulation_team.h"
#include "match/manager/match_links.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"

namespace match {
namespace {

using core::GameAnalyticsHandler;
using core::Use;
using model::Backend;
using model::Meta;
using model::UserProfile;

constexpr int kLessons = 4;
/// Accounts made by the two earliest versions had a shorter tutorial.
constexpr int kEarlyLessons = 2;
constexpr int kForfeitPoints = 9;

}  // namespace

void AddMatchManager(engine::Node& root) {
  engine::Node& manager = root.AddChild("MatchManager");
  manager.SetTag(core::kPublicTag);
  manager.Add<MatchHandler>();
}

void MatchHandler::Awake() {
  Publish(Instance);
  world().Provide<core::MatchResults>(*this, this);
}

void MatchHandler::init() {
  Backend().RemoteConfig.GetKeyAsync<MatchOption>(
      "matchOption", Guard([this](const core::HttpResponse<MatchOption>& answer) {
        if (answer.Succeeded()) DefultMatchOption = answer.SerializedBody;
      }));
  // Does not wait for the answer above. Until that arrives, or if it fails, DefultMatchOption
  // keeps the values it had.
  Match.Load();
}

bool MatchHandler::checkTuturialMatch() const {
  const model::UserMetaData& account = UserProfile().userMetaData;
  const bool early = account.createVersion == "0.02" || account.createVersion == "0.03";
  // Counts wins, not games, so a lost lesson does not move the account on. With 2 wins an early
  // account is done, while a later one still has two to go.
  return account.gameWinCount < (early ? kEarlyLessons : kLessons);
}

void MatchHandler::PrepareMatch() {
  // Here rather than in `FindMatch`, which a tutorial match can bypass.
  DoubleCoin = DoublePoint = false;
  TeamA.SetMatchProfile(UserProfile());
  // The rules and the win rate must be in place before Select is called below.
  DifficultySelectorClass.Ruls = DefultMatchOption.dificulitySelector;
  DifficultySelectorClass.WinRate = UserProfile().userMetaData.WinRateInt();
  DifficultyHandlerClass = std::make_shared<match::DifficultyHandlerClass>(DifficultySelectorClass.Select(),
                                                                           DifficultyLevel::Normall);
  // Both conditions are copied before DifficultyStep is reset at the end.
  DifficultyHandlerClass->WinCondition = DefultMatchOption.DifficultyStep.WinCondition;
  DifficultyHandlerClass->LossCondition = DefultMatchOption.DifficultyStep.LossCondition;
  DefultMatchOption.DifficultyStep.reset();
}

void MatchHandler::FindMatch() {
  if (checkTuturialMatch()) return GetTeamForTutorial();
  PrepareMatch();
  RequestOpponent({.target = engine::EnumName(DifficultyHandlerClass->difficultyTarget),
                   .mmr_point = TeamA.Team.GetMmrPoint()},
                  [this](const std::string& id) { StartRecord(id); });
}

void MatchHandler::FindMatch(const std::string& user_id) {
  if (checkTuturialMatch()) return GetTeamForTutorial();
  PrepareMatch();
  RequestOpponent({.id = user_id}, [this](const std::string& id) {
    // The record is not built anew, as StartRecord would do. Only the id, the options and the
    // difficulty are replaced, and the rest of the loaded match stays, so that it can be resumed.
    Match.Id = id;
    Match.Option = DefultMatchOption;
    Match.DifficultyHandlerClass = DifficultyHandlerClass;
  });
}

void MatchHandler::GetTeamForTutorial() {
  PrepareMatch();
  TeamB = {};
  TeamB.Level = 1;
  const std::vector<model::TeamClass>& built_in = Meta().TeamDataControl.TeamCollection;
  if (!built_in.empty()) TeamB.Team.Clone(built_in.front());
  TeamB.Team.MakeArrange();
  // A lesson has no opponent id from the server, so the number of wins serves as the record's id:
  // "2" after two wins. The record must exist before the scene is opened.
  StartRecord(std::to_string(UserProfile().userMetaData.gameWinCount));
  core::ScenesManager::Instance->GoGamePlay();
}

// The order in the answer matters. TakeOpponent fills TeamB, which a new record is built from;
// set_up then gives Match its id; only after that can the id be stored under kMatchIdKey. The
// pre-match view opens last. On a failed answer none of this happens, and the user sees a message.
void MatchHandler::RequestOpponent(const model::FindMatchRequest& request,
                                   std::function<void(const std::string&)> set_up) {
  Backend().Send(model::api::kFindMatch, request,
                 Guard([this, set_up](const core::HttpResponse<model::FindMatchResponse>& answer) {
                   if (!answer.Succeeded())
                     return Use<core::MessageBox>().Show({.description = "ConnectionFailed"});
                   GameAnalyticsHandler::SendDirectEvent("Match:Find");
                   TakeOpponent(answer.SerializedBody);
                   set_up(answer.SerializedBody.username);
                   if (core::LiveOptions::Instance->UIData.uncompleteMatchAlarm) {
                     platform::Prefs().SetString(kMatchIdKey, Match.Id);
                   }
                   Use<PreMatchView>().Init();
                 }));
}

void MatchHandler::TakeOpponent(const model::FindMatchResponse& opponent) {
  // Clears the opponent of the match before, so that nothing of it is left under the new one.
  TeamB = {};
  TeamB.Set(opponent, Meta().GameItemDataControl);
  const auto changes = ManipulationTeamClass::AnalysisAndMakeCommand(DefultMatchOption.Manipulation);
  // A failed change is only reported; the match goes on with the opponent.
  if (!TeamB.Team.ApplayChange(changes, Meta().GameItemDataControl, Meta().PlayerDataControl)) {
    GameAnalyticsHandler::SendError(core::Severity::Error, "ManipulationProblem");
  }
}

void MatchHandler::StartRecord(const std::string& id) {
  Match = MatchClass(id, TeamA.Team, TeamB.Team, DefultMatchOption, DifficultyHandlerClass);
  // At once, or quitting before the scene has loaded would resume the match before this one.
  Match.Save();
}

void MatchHandler::KillMatch(std::function<void(bool)> end) {
  // Drops the result of an earlier match, so a response found here afterwards belongs to this
  // forfeit.
  EndMatchResponse.reset();
  Use<core::MessageBox>().Show({.description = "MatchKill",
                                .no = "BtnLossing",
                                .closable = false,
                                .type = core::MsgBoxType::Question,
                                .callback = Guard([this, end](bool resume) {
                                  // The two flags run opposite ways: the box answers true for
                                  // resuming, while end gets true for giving up. After a resume,
                                  // end is called as soon as the search has been started, without
                                  // waiting for the opponent.
                                  if (!resume) return GiveUp(end);
                                  FindMatch(Match.Id);
                                  engine::Call(end, false);
                                })});
}

void MatchHandler::GiveUp(const std::function<void(bool)>& end) {
  Backend().Send(model::api::kEndMatch, {.team_b = kForfeitPoints},
                 Guard([this, end](const core::HttpResponse<model::EndMatchResponse>& answer) {
                   // A failed request leaves the stored match id in place and does not call end.
                   if (!answer.Succeeded()) return;
                   platform::Prefs().DeleteKey(kMatchIdKey);
                   // Stored before the next call, which does not get the response as an argument.
                   EndMatchResponse = answer.SerializedBody;
                   ApplyEndMatchResponse(true);
                   GameAnalyticsHandler::SendDirectEvent("Match:Kill");
                   engine::Call(end, true);
                 }));
}

}  // namespace match
