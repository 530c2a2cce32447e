/// The match scene's events: the controller raises them, and listeners read its public state.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace match {

class GameEventSystem final : public engine::Component {
 public:
  static inline GameEventSystem* instance = nullptr;

  /// Set before it wakes: every event but `OnGameInited` then logs its name.
  bool DebugMode = false;

  engine::Signal<> OnMatchStart;
  engine::Signal<> OnGameInited;
  engine::Signal<> OnMatchEnd;
  engine::Signal<> OnSetStart;
  engine::Signal<> OnSetEnd;
  engine::Signal<> OnServeStart;
  engine::Signal<> OnPointWin;
  engine::Signal<> OnPointLose;
  engine::Signal<> OnLeftTeamServe;
  engine::Signal<> OnRightTeamServe;
  engine::Signal<> OnLeftTeamWinPoint;
  engine::Signal<> OnRightTeamWinPoint;
  engine::Signal<> OnTimeoutStart;
  engine::Signal<> OnTimeoutEnd;

 protected:
  void Awake() override;
};

}  // namespace match
