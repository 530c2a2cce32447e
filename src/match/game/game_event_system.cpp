/*
 * Publishes itself on waking and, in debug mode, subscribes a logging listener to each signal of a
 * fixed list.
 */
#include "match/game/game_event_system.h"

#include "engine/base/log.h"

namespace match {

void GameEventSystem::Awake() {
  Publish(instance);
  if (!DebugMode) return;
  // A signal is paired here with the text to log, so a new event needs its own entry to appear in
  // the log.
  const std::pair<engine::Signal<>*, const char*> logged[] = {
      {&OnMatchStart, "OnMatchStart"},
      {&OnMatchEnd, "OnMatchEnd"},
      {&OnSetStart, "OnSetStart"},
      {&OnSetEnd, "OnSetEnd"},
      {&OnServeStart, "OnServeStart"},
      {&OnLeftTeamServe, "OnLeftTeamServe"},
      {&OnRightTeamServe, "OnRightTeamServe"},
      {&OnPointWin, "OnPointWin"},
      {&OnPointLose, "OnPointLose"},
      {&OnLeftTeamWinPoint, "OnLeftTeamWinPoint"},
      {&OnRightTeamWinPoint, "OnRightTeamWinPoint"},
      {&OnTimeoutStart, "OnTimeoutStart"},
      {&OnTimeoutEnd, "OnTimeoutEnd"},
  };
  for (const auto& entry : logged) {
    // The listener copies the name's pointer, because the array is gone when the signal is raised.
    entry.first->Subscribe(*this, [name = entry.second] { engine::LogInfo("{}", name); });
  }
}

}  // namespace match
