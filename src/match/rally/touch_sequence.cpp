// The touch state machine of a side: receive, set, spike.
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/rules/trace.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"

namespace match {
namespace {

constexpr int kTouchesAllowed = 3;

}  // namespace

// Each call moves the side one step on: receive, set, spike, then receive again. The new state is
// stored before its action starts, because BallCollideHand reads it to tell which touch a contact
// is.
void TeamHandler::AttackFSM(float delay) {
  const bool owns_ball = game_->AttakerTeam == this;
  Trace(DebugMode, "{} TeamHanlder AttackFSM   {}  -  {}    {}   {} ", engine::EnumName(MyName),
        engine::EnumName(game_->AttakerTeam->MyName), engine::EnumName(LastAttakEnum), game_->BallHitCount,
        BallHitCount);
  // The count is kept when this side was the last to touch the ball, even if the other side is now
  // the attacker.
  if (!owns_ball && ball().lastTeamEffectBall != MyName) BallHitCount = 0;
  if (LastAttakEnum == AttakEnum::SRV) return;
  if (owns_ball && BallHitCount >= kTouchesAllowed) return Trace(DebugMode, "Not");

  game_->AttakerTeam = this;
  // Without a counted touch the receive has not happened yet, so the side falls through to
  // receiving again.
  if (LastAttakEnum == AttakEnum::RSV && BallHitCount > 0) {
    LastAttakEnum = AttakEnum::PASS;
    PassAction();
  } else if (LastAttakEnum == AttakEnum::PASS) {
    LastAttakEnum = AttakEnum::SPK;
    SpackAction();
  } else {
    LastAttakEnum = AttakEnum::RSV;
    RSVAction(delay);
  }
}

bool TeamHandler::PlaysTouch() const {
  return LastAttakEnum == AttakEnum::RSV || LastAttakEnum == AttakEnum::PASS ||
         (LastAttakEnum == AttakEnum::SPK && LastPassTargetHitter);
}

void TeamHandler::BallCollideHand(PlayerHandler& player) {
  // Recorded even for a contact that plays no touch, since AttackFSM decides by it whether to
  // restart the count.
  ball().lastTeamEffectBall = MyName;
  if (!PlaysTouch()) return;
  // The copy keeps the trail choice at the end tied to this touch, even if a send call moves the
  // state on.
  const AttakEnum touch = LastAttakEnum;
  if (touch == AttakEnum::SPK) {
    SendBall_Spack();
    game_->SetValuable(*LastPassTargetHitter, PlayerAction::SPK);
  } else if (touch == AttakEnum::PASS) {
    SendBall_Pass();
    RestoreSetterRole();
    game_->LastValuablePlayer = nullptr;
  } else {
    SendBall_Resive(ResievePlayer ? *ResievePlayer : player);
    Trace(DebugMode, "AttakerTeam {}", engine::EnumName(game_->AttakerTeam->MyName));
    if (game_->AttakerTeam == this) TeamPlayersArrangeHandler->InGameAttak();
    ball().HideFallPos();
    game_->LastValuablePlayer = nullptr;
  }
  ball().ChangeTrailStatues(touch == AttakEnum::PASS);
}

void TeamHandler::CountTouch() {
  ++game_->BallHitCount;
  ++BallHitCount;
}

}  // namespace match
