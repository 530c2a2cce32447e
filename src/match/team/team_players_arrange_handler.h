/// A side's formations: which anchor each player takes in each phase of a point.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace match {

class ArenaPoint;
class TeamHandler;

class TeamPlayersArrangeHandler final : public engine::Component {
 public:
  void init(TeamHandler& team, match::ArenaPoint& arena_point);

  // These put the players in place at once.
  void SendService();
  void ResiveService();
  void StartLineup();

  // These send them running, half a real second later. A new call does not cancel an earlier one.
  void InGameAttak();
  void InGameDefence();

  /// Those who are not involved turn after the ball.
  void AfterSelectResivePlayer();
  /// The back row gets ready for the ball to come back.
  void AfterSendSRV();

  TeamHandler* Team = nullptr;
  match::ArenaPoint* ArenaPoint = nullptr;
  bool DebugMode = false;

 private:
  void MoveToAttack();
  void MoveToDefence();
  void Log(std::string_view what, bool enabled) const;
};

}  // namespace match
