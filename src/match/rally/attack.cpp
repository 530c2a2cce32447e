// What the serve and the spike have in common: their buttons, the computer's aim, and the risk meter.
#include <algorithm>

#include "engine/base/random.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/arena_point.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"

namespace match {
namespace {

// The power bar's good window, which a full charge narrows.
constexpr float kWindowStart = 0.5f;
constexpr float kChargedWindowStart = 0.6f;
constexpr float kWindowEnd = 0.8f;

/// At the lowest level, every other attack of the computer sails this far.
constexpr float kBlunderDepth = 1.2f;
constexpr int kBlunderPercent = 50;
/// The launch speed at which an attack is at its loudest.
constexpr float kLoudestAttack = 15;

}  // namespace

void TeamHandler::OfferAttackButtons(PlayerHandler* player, bool may_aim) const {
  const float window_start = player && player->isSkillFull() ? kChargedWindowStart : kWindowStart;
  view().HudButtonManager->setSrvRiskTh(RiskTh);
  view().HudButtonManager->ChangeoJystickBtnStatus(player != nullptr, true, player, window_start, kWindowEnd);
  view().HudButtonManager->ChangeDirBtnStatus(may_aim);
}

/// An x in the other half, between these two shares of its length.
float TeamHandler::DrawComputerDepth(float from, float to) const {
  float depth = random().Range(from, to);
  if (Level() == DifficultyLevel::Noob && DrawPercent() < kBlunderPercent) depth = kBlunderDepth;
  return depth * OppTeam->Half().EndLineX;
}

void TeamHandler::PlayAttackSound(BallSoundType plain) const {
  const BallWay& way = ball().LastBallWay;
  if (way.BallShootType != BallShootType::Critical)
    return BallSoundCtrl::ins->PlayRandom(plain, way.v0 / kLoudestAttack);
  ball().ChangeTrailParticalActivation(true);
  BallSoundCtrl::ins->PlayRandom(BallSoundType::CriticalHit, 1);
}

void TeamHandler::GainRisk() {
  const int gain = IsRiskFull() ? 0 : 1;
  RiskRage = std::max(std::min(RiskRage + 1, riskySoot.rage), 0);
  if (!AutoPlay) view().HudButtonManager->setSrvRiskRage(RiskRage, gain);
}

void TeamHandler::resetRisk() {
  BtnIndex = button::kNormal;
  RiskRage = 0;
  RiskTh =
      difficulty_->difficultyTarget == DifficultyTarget::Win ? riskySoot.winChance : riskySoot.lossChance;
  if (!AutoPlay) view().HudButtonManager->setSrvRiskRage(0, 0);
  if (!riskySoot.acive) view().HudButtonManager->DeAciveRiskRage();
}

}  // namespace match
