// What a match tells the analytics service and the result report.
#include <fmt/core.h>

#include "core/services/game_analytics_handler.h"
#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "model/profile/profile_handler.h"

namespace match {

using core::GameAnalyticsHandler;
using model::UserProfile;

namespace {

/// A flagged profile's events are sent once more under its own name.
template <class... Value>
void SendWatched(const std::string& event, Value... value) {
  // An ordinary profile sends one event. A flagged one sends two, and the copy puts "Cheater:" and
  // the profile's id in front of the same name, with the same values.
  GameAnalyticsHandler::SendEvent(event, value...);
  if (UserProfile().isCheater)
    GameAnalyticsHandler::SendEvent("Cheater:" + UserProfile().id + ":" + event, value...);
}

}  // namespace

void GameHandler::ReportRally() {
  const auto report = [](const std::string& name, const std::string& letters) {
    if (!letters.empty() && UserProfile().userMetaData.IsTutorialEnd()) SendWatched(name + ":" + letters);
  };
  // The exchange empties the member before the lambda decides whether to send, so the letters of a
  // rally that is not reported, such as one played before the account has finished its tutorial,
  // cannot run into those of the next rally.
  report("PointString", std::exchange(PointString, {}));
  report("PointStringByAttDef", std::exchange(PointStringByAttDef, {}));
}

void GameHandler::ReportMatch() {
  SendWatched("GameTime", static_cast<float>(GameData.GameTime()));
  SendWatched("SetPointSequense:" + MatchClass->GetPointSequenceString());
}

void GameHandler::ReportLesson() {
  if (!TutorialTry) return;
  const std::string lesson = LessonName();
  // The stored time adds up over the matches, while the Time event below carries this match alone.
  // Save comes last so that it writes the new sum.
  TutorialTry->time += GameData.GameTime();
  GameAnalyticsHandler::SendEvent(fmt::format("Onboarding:{}:ShowEndMsg", lesson));
  GameAnalyticsHandler::SendEvent(fmt::format("TutorialEnd:{}:Time", lesson),
                                  static_cast<float>(GameData.GameTime()));
  GameAnalyticsHandler::SendEvent(
      fmt::format("TutorialEnd:{}:Try:{}", lesson, TutorialTry->GetTryCount(lesson)));
  TutorialTry->Save();
}

std::string GameHandler::LessonName() { return engine::EnumName(View.TutorialHandler->CurrentTutorialStep); }

std::optional<model::MatchTotals> GameHandler::UserTotals() const {
  // Goes through Side and not PlayerTeam, which is null until both sides are set up.
  return Side(PlayerTeamNames).PlayerStaticCtrl.Totals();
}

std::optional<TutorialTries> GameHandler::Tries() const {
  if (!TutorialTry) return std::nullopt;
  return TutorialTries{TutorialTry->Text(), TutorialTry->sum(), TutorialTry->time};
}

}  // namespace match
