// The defence at the net: placing the block, its jump, its outcome, and who plays on after a spike.
#include "engine/base/log.h"
#include "engine/physics/sphere_body.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/arena_point.h"
#include "match/court/blk_pos.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/game/game_speed.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/rules/trace.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"

namespace match {
namespace {

/// The computer's blockers take off this long before the set reaches the hitter.
constexpr float kJumpLead = 1.1f;
/// The user is told off for a jump that comes earlier than this.
constexpr float kEarliestJump = 2.2f;
/// A set nearer the middle than this is read as a set to the middle.
constexpr float kMiddleLane = 1;
constexpr float kBlockerInPlace = 0.5f;
constexpr float kCoverWidth = 1.5f;

/// How often the computer reads a set to a wing rightly, in percent.
int ReadPercent(DifficultyLevel level) {
  switch (level) {
    case DifficultyLevel::Easy: return 10;
    case DifficultyLevel::Normall: return 40;
    case DifficultyLevel::Hard: return 70;
    default: return 100;
  }
}

float BlockPowerOf(const PlayerHandler* player) { return player->Player->power.BlockPower(); }

}  // namespace

void TeamHandler::DefenceFSM() {
  Trace(DebugMode, "{} DefenceFSM:{}   {} ", engine::EnumName(MyName), engine::EnumName(LastAttakEnum),
        world().RealTime());
  LastAttakEnum = AttakEnum::BLK;
  // The first receivers of a match can be asked to block before any formation has named their blockers.
  if (!BlokerC) BlockWithFrontRow();
  if (!PlayerTeam || BlokerModed) return;
  view().HudButtonManager->ChangeDirBtnStatus(true);
  view().HudButtonManager->ChangeActionBtnStatus(true, false, BlokerC);
  game_->SyncSelectedPlayer(&BlokerC->node());
}

void TeamHandler::BlockWithFrontRow() {
  BlokerR = PlayerCollection[1];
  BlokerC = PlayerCollection[2];
  BlokerL = PlayerCollection[3];
}

void TeamHandler::BlockWithHitters() {
  BlokerR = TeamPlayerRuls.Rhiter;
  BlokerC = TeamPlayerRuls.Chiter;
  BlokerL = TeamPlayerRuls.Lhiter;
  BlokerModed = false;
  CentreBlockFirst();
}

/// When the ball touches two blockers at once, the centre one gets it.
void TeamHandler::CentreBlockFirst() {
  BlokerC->delayBlok = 0;
  BlokerL->delayBlok = BlokerR->delayBlok = 1;
}

std::array<PlayerHandler*, 3> TeamHandler::Blockers() {
  if (!BlokerC) BlockWithFrontRow();
  return {BlokerC, BlokerL, BlokerR};
}

void TeamHandler::SyncBloker(const BallWay& way) {
  if (!ComputerPlays()) return;
  AISelctBlockSide(way);
  if (AutoPlay) Invoke(way.time - kJumpLead / GameSpeed(), [this] { JumpBlocker(); });
  GatherBlockers(-1);
}

void TeamHandler::AISelctBlockSide(const BallWay& way) {
  int lane = way.tar.z > kMiddleLane ? 1 : way.tar.z < -kMiddleLane ? -1 : 0;
  if (Level() == DifficultyLevel::Noob) {
    lane = random().Range(-1, 2);
  } else if (DrawPercent() >= ReadPercent(Level())) {
    lane = -lane;
  }
  BLKPos::ins->Sync(Half().DirectionAngle, static_cast<float>(lane) * kLaneOffset);
}

void TeamHandler::BlokerMove(float z) {
  if (PlayerTeam && BlokerModed) return;
  view().HudButtonManager->ChangeDirBtnStatus(false);
  BlokerModed = true;
  BLKPos::ins->Sync(Half().DirectionAngle, z);
  GatherBlockers(kBlockerInPlace);
}

/// Sends every blocker who is farther than `tolerance` from his spot there.
void TeamHandler::GatherBlockers(float tolerance) {
  const std::array spots{BLKPos::ins->Cpos, BLKPos::ins->Lpos, BLKPos::ins->Rpos};
  for (std::size_t i = 0; PlayerHandler * blocker : Blockers()) {
    const engine::Vec3 spot = spots.at(i++)->Position();
    if (glm::distance(blocker->Position(), spot) <= tolerance) continue;
    blocker->PlayerMoveHandler->Move(spot, [blocker] {
      blocker->IDL(true);
      blocker->PlayerMoveHandler->StatcRotaion();
    });
  }
}

void TeamHandler::JumpBlocker() {
  Outlet<TutorialView>& tutorial = view().TutorialHandler;
  if (game_->InTutorialStage) {
    // Until the jump hint has come, the first try waits for it; once a try has passed, the user knows how.
    if (tutorial->IsFirstTryOf(TutorialView::Step::block) && !tutorial->IsShowBlockMsg) return;
    tutorial->JumpBlocker(*this);
  }
  if (!AutoPlay) GudieBLK();
  for (PlayerHandler* blocker : Blockers()) blocker->PlayBlkAnim();
}

void TeamHandler::GudieBLK() const {
  const BallWay& way = ball().LastBallWay;
  if (way.StartUnix + way.time - world().RealTime() > kEarliestJump)
    view().GuideGameplay->Show("YouJumpTooSoon");
}

void TeamHandler::MakeDisitionForBlk(const PlayerHandler& hitter) {
  using enum Algorithm::Result;
  const auto [centre, left, right] = Blockers();
  const float block =
      (BlockPowerOf(left) + 3 * BlockPowerOf(centre) + BlockPowerOf(right)) / 5 * PowerCoefficient;
  const float attack = hitter.Player->power.SpikePower() * hitter.TeamHandler->PowerCoefficient;
  Algorithm_BlkResult = game_->AlgorithmBLK.MakeDecision(block, attack);
  if (ball().LastBallWay.BallShootType == BallShootType::Critical) Algorithm_BlkResult = BLK_No;
  if (game_->InTutorialStage) Algorithm_BlkResult = BLK_Front_Inside;
  for (const PlayerHandler* blocker : Blockers()) {
    ball().MyRig->IgnoreCollision(*blocker->blkCollider, Algorithm_BlkResult == BLK_No);
  }
}

void TeamHandler::WaitForBlkResult() {
  CheckSpackDistenation_coro.Stop();
  CheckSpackDistenation_coro = StartTask(CheckSpackDistenation());
}

engine::Task TeamHandler::CheckSpackDistenation() {
  const double spiked_at = world().RealTime();
  co_await engine::NextFrame();
  game_->CheckGamePlayFlow(static_cast<float>(world().RealTime() - spiked_at));
  TeamPlayersArrangeHandler->InGameAttak();
}

void TeamHandler::ResetForNewPoint() { CheckSpackDistenation_coro.Stop(); }

void TeamHandler::BallColideInBlk(PlayerHandler& blocker) {
  if (PlayerTeam) view().AudienceController->Exsited();
  Count(blocker, PlayerStaticsActions::BlockActions);
  TeamBlked();
  game_->SetValuable(blocker, PlayerAction::BLK);
}

void TeamHandler::TeamBlked() {
  GainRisk();
  for (PlayerHandler* player : PlayerCollection) player->blkCollider->SetEnabled(false);
  if (LastAttakEnum == AttakEnum::BLK || LastAttakEnum == AttakEnum::RSV) {
    game_->CheckGamePlayFlow();
    game_->GamePlayCameraHandler()->StartMove(CameraTargetPoint::TeamACourt);
    CheckSpackDistenation_coro.Stop();
  }
  if (game_->InTutorialStage && PlayerTeam) view().TutorialHandler->SendBallBlock(*this);
}

bool TeamHandler::checkBolkerCover() const {
  return OppTeam->BlokerC && std::abs(OppTeam->BlokerC->Position().z - ball().Position().z) < kCoverWidth;
}

}  // namespace match
