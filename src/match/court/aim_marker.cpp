/*
 * Hangs a floor mark under its own node and lets the state of the user's team decide, in
 * LateUpdate, whether it shows.
 */
#include "match/court/aim_marker.h"

#include "match/ball/ball.h"
#include "match/court/floor_mark.h"
#include "match/game/game_handler.h"
#include "match/team/team_handler.h"

namespace match {
namespace {

constexpr float kTargetSize = 1.9f;

bool IsUserAiming(const GameHandler& game) {
  using enum TeamHandler::AttakEnum;
  const TeamHandler* side = game.PlayerTeam;
  if (!side || side->AutoPlay || game.JoysticPressAmount <= 0 || side->BtnIndex == button::kRisky)
    return false;
  // With the ball in play only a spike counts, and before that only PSRV, so a value left from the
  // other phase shows nothing.
  return game.Ball->IsInGame() ? side->LastAttakEnum == SPK : side->LastAttakEnum == PSRV;
}

}  // namespace

AimMarker& AimMarker::Create(engine::Node& parent) {
  auto& marker = parent.AddChild("Cube").Add<AimMarker>();
  marker.target_ = &AddFloorMark(marker.node(), "Target", "markers/Aim", kTargetSize);
  // Only this child is hidden; the component's own node stays active to show it again.
  marker.target_->SetActive(false);
  return marker;
}

void AimMarker::LateUpdate() { target_->SetActive(IsUserAiming(*GameHandler::ins)); }

}  // namespace match
