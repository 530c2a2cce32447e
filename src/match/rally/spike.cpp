// The third touch.
#include "engine/base/random.h"
#include "engine/physics/sphere_body.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/arena_point.h"
#include "match/court/blk_pos.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"

namespace match {

using engine::Vec3;

namespace {

// Depths are shares of the other half's length.
constexpr float kFrontShotDepth = 0.35f;
// With the end line at 9, a risky spike is aimed at 8.64, just inside, or at 11.7, well past it.
constexpr float kRiskyInDepth = 0.96f;
constexpr float kRiskyOutDepth = 1.3f;
/// A risky spike needs no charging: the press itself counts as this much power.
constexpr float kRiskyPower = 5;
constexpr int kSpikeCharge = 2;

}  // namespace

// Runs when AttackFSM moves the side from set to spike. The ball leaves later, in SendBall_Spack,
// when BallCollideHand reports the contact.
void TeamHandler::SpackAction() {
  if (!ComputerPlays()) {
    view().HudButtonManager->DisbleExtraBtn();
    OfferAttackButtons(LastPassTargetHitter,
                       !view().TutorialHandler->IsFirstTryOf(TutorialView::Step::spack));
  }
  if (LastPassTargetHitter) CanSpack = LastPassTargetHitter->GoSpak();
  if (!CanSpack) game_->CheckGamePlayFlow();
}

// LastPassTargetHitter must not be null here; PlaysTouch checks that for BallCollideHand. The
// attempt and the touch are counted before the aim is known, so a spike without power still uses
// up both.
void TeamHandler::SendBall_Spack() {
  PlayerHandler& hitter = *LastPassTargetHitter;
  Count(hitter, PlayerStaticsActions::SpikeActions);
  CountTouch();
  view().HudPowerBar->DeActive();
  const std::optional<Vec3> aim = SpikeAim();
  // Without an aim the ball is handed back to physics, and the launch, block and charge steps
  // below are skipped.
  if (!aim) {
    Count(hitter, PlayerStaticsActions::SpikeErrors);
    return ball().MyRig->SetKinematic(false);
  }
  LaunchSpike(hitter, *aim);

  OppTeam->MakeDisitionForBlk(hitter);
  // Follows the launch, which tests for a full skill, so the charge earned here can only help a
  // later spike.
  hitter.AddSkillAmount(kSpikeCharge);
  game_->ResetBar();
  view().HudButtonManager->ChangeExtraBtnStatus(0, false);
  OppTeam->WaitForBlkResult();
  view().HudButtonManager->LastDirSelected = direction::kCenter;
  if (game_->InTutorialStage && PlayerTeam) view().TutorialHandler->SendBallSpack(*this);
  ball().UnParentEffect();
  PlayAttackSound(BallSoundType::SPKHit);
  game_->AddToPointString(Letter());
}

/// Nothing for a user who gave it no power.
std::optional<Vec3> TeamHandler::SpikeAim() {
  if (ComputerPlays()) {
    if (IsRiskFull()) BtnIndex = button::kRisky;
    return Vec3{DrawComputerDepth(0.75f, 0.85f), 0, random().Range(-kHalfWidth, kHalfWidth)};
  }
  // Has to come before the power test below, which would otherwise turn down an uncharged risky
  // press.
  if (BtnIndex == button::kRisky) game_->JoysticPressAmount = kRiskyPower;
  return game_->JoysticPressAmount > 0 ? std::optional(game_->LastTargetPos) : std::nullopt;
}

// The order of the cases is their priority: front shot, risky, critical, ordinary. A front shot
// returns early, so it neither spends the hitter's skill nor touches the risk.
void TeamHandler::LaunchSpike(PlayerHandler& hitter, Vec3 aim) {
  // Replaces the length coordinate only; height and sideways aim stay as chosen.
  const auto at_depth = [&](float depth) { return Vec3{depth * OppTeam->Half().EndLineX, aim.y, aim.z}; };
  const bool is_front_shot =
      (!ComputerPlays() && BtnIndex == button::kSkill) ||
      (game_->MatchClass->Option.SpikeNoBlk && !BLKPos::ins->inMyFront(hitter.Position()));
  if (is_front_shot) {
    ball().SendToPos(at_depth(kFrontShotDepth), Shot("SPK_Front"), true, BallShootType::PowerFull);
    return;
  }
  if (BtnIndex == button::kRisky) {
    // The higher RiskTh is, the more often the ball stays in.
    const float depth = DrawPercent() < RiskTh ? kRiskyInDepth : kRiskyOutDepth;
    ball().SendToPos(at_depth(depth), Shot("SPK"), true, BallShootType::PowerFull);
    // Cleared before GainRisk below, so this spike's own gain already counts towards the next
    // risky one.
    resetRisk();
  } else if (hitter.isSkillFull() || ball().LastBallWay.BallShootType == BallShootType::Critical) {
    hitter.ResetSkill();
    ball().SendToPos(aim, Shot("SPK-Critical"), true, BallShootType::Critical);
    Comment(hitter, CommentaryText::CriticalShoot);
    if (PlayerTeam) view().AudienceController->Exsited();
  } else {
    const BallShootType kind = &hitter == TeamPlayerRuls.Phiter   ? BallShootType::Pipe
                               : &hitter == TeamPlayerRuls.Chiter ? BallShootType::Speed
                                                                  : BallShootType::Simple;
    ball().SendToPos(aim, Shot("SPK"), true, kind);
  }
  GainRisk();
}

}  // namespace match
