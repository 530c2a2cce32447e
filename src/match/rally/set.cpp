// The second touch: who sets, to whom, and on what flight.
#include "engine/base/log.h"
#include "engine/physics/sphere_body.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/arena_point.h"
#include "match/court/blk_pos.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/rules/trace.h"
#include "match/team/team_handler.h"

namespace match {

using engine::Vec3;
using model::PlayerRarity;
using enum TeamHandler::TargetHitter;

// A set as planned, before the ball leaves the hands. `target` is the choice that was settled on,
// so it is not `none` even if the setter was given none.
struct TeamHandler::SetPlay {
  PlayerHandler* hitter;
  Vec3 point;
  float gravity;
  float min_time;
  TargetHitter target;
};

namespace {

/// The extra buttons, by the set that each asks for.
enum PassButton { kRightButton, kLeftButton, kCenterButton, kBackButton };

constexpr int kBagSwaps = 10;
// The press amount for a setter whom no user guides; anything above zero gets him past the check
// in `SendBall_Pass`.
constexpr float kComputerPower = 50;
constexpr float kReadsBlockBeyond = 3;
/// A star setter keeps his wing sets this far off the net.
constexpr float kStarSetDepth = 1.7f;
// A set out of system hangs in the air longer.
constexpr float kHighBallGravity = 0.8f;
constexpr float kHighBallTime = 1.5f;
constexpr float kCriticalGlowLead = 1.5f;
constexpr float kSetVolume = 0.3f;

bool IsSetterByPost(const PlayerHandler& player) { return player.Player->post == model::Post::S; }

// The numbers are weights and need not add up to 100. Quick and pipe sets stay out of the bag
// unless they are given one.
Bag<TeamHandler::TargetHitter> BagOf(int left, int right, int speed = 0, int pipe = 0) {
  Bag<TeamHandler::TargetHitter> bag;
  bag.Add(LeftSpiker, left);
  bag.Add(RightSpiker, right);
  bag.Add(SpeedSpiker, speed);
  bag.Add(PipeSpiker, pipe);
  return bag;
}

/// A star setter favours the first star among his hitters, and above all the first whose charge is full.
Bag<TeamHandler::TargetHitter> StarSetterBag(const TeamPlayerRuls& roles) {
  // The order settles who is first when several qualify: left, right, pipe, then centre. Each role
  // must be filled, as the search looks at the players without a null check.
  const std::pair<const PlayerHandler*, TeamHandler::TargetHitter> hitters[] = {{roles.Lhiter, LeftSpiker},
                                                                                {roles.Rhiter, RightSpiker},
                                                                                {roles.Phiter, PipeSpiker},
                                                                                {roles.Chiter, SpeedSpiker}};
  // With a full charge on the right hitter alone and no star, the weights are 25, 75, 25 and 25,
  // so he gets half of the sets. A left hitter who is both star and charged gets 25 + 10 + 50 = 85
  // of 160.
  auto bag = BagOf(25, 25, 25, 25);
  const auto favour = [&](int weight, auto is_favourite) {
    const auto* found =
        std::ranges::find_if(hitters, [&](const auto& each) { return is_favourite(*each.first); });
    if (found != std::end(hitters)) bag.Add(found->second, weight);
  };
  favour(10, [](const PlayerHandler& hitter) { return hitter.Player->rarity == PlayerRarity::Str; });
  favour(50, [](const PlayerHandler& hitter) { return hitter.isSkillFull(); });
  return bag;
}

}  // namespace

// Begins the second touch: settles who sets, offers the user his choices, and sends the setter to
// the ball.
void TeamHandler::PassAction() {
  // Drops the direction left over from an earlier phase, such as the centre that a serve selects;
  // otherwise it would pick the hitter without a press.
  if (PlayerTeam) view().HudButtonManager->LastDirSelected.clear();
  // Nobody may touch the ball twice running, so a setter who has just received trades roles with
  // the libero. The swap stays in `TeamPlayerRuls` after this set.
  if (TeamPlayerRuls.Setter == ResievePlayer) std::swap(TeamPlayerRuls.Setter, TeamPlayerRuls.Libro);
  Setter = TeamPlayerRuls.Setter;
  if (!ComputerPlays()) ActivePassButton();
  Trace(Setter->PlayerMoveHandler->DebugMode, "PassAction");
  Setter->GoPass();
}

void TeamHandler::ActivePassButton() {
  Outlet<ControlsView>& controls = view().HudButtonManager;
  const auto offer = [&](PassButton first, PassButton second, bool on) {
    controls->ChangeExtraBtnStatus(first, on);
    controls->ChangeExtraBtnStatus(second, on);
  };
  controls->ChangeDirBtnStatus(false);
  controls->ChangeJystickBtnStatus(true, Setter);
  offer(kRightButton, kLeftButton, true);
  // Someone who is not a setter by post can only choose the left side, so the right button just
  // switched on goes off again.
  if (!IsSetterByPost(*Setter)) return controls->ChangeExtraBtnStatus(kRightButton, false);
  if (game_->InTutorialStage) {
    if (view().TutorialHandler->IsFirstTryOf(TutorialView::Step::pass))
      offer(kRightButton, kLeftButton, false);
  } else if (MayPlayQuickOrPipe()) {
    offer(kCenterButton, kBackButton, true);
  }
}

// After a poor receive only a star can offer the quick and the pipe, and half the time. After a
// good one a `Pro` offers them in 40 percent of cases, a `Rki` in 20, and the others always.
bool TeamHandler::MayPlayQuickOrPipe() const {
  const PlayerRarity rarity = Setter->Player->rarity;
  if (Algorithm_ResiveResult != Algorithm::Result::RSV_Good)
    return rarity == PlayerRarity::Str && DrawPercent() < 50;
  if (rarity == PlayerRarity::Pro) return DrawPercent() < 40;
  return rarity != PlayerRarity::Rki || DrawPercent() < 20;
}

TeamHandler::TargetHitter TeamHandler::GetTargetHitterWithJoystic() const {
  const std::string& chosen = view().HudButtonManager->LastDirSelected;
  // The court is seen from one fixed side, so on the right half both pairs change places: left
  // with right, and centre with back.
  const bool mirrored = Half().CourtName == CourtName::RightSide;
  if (chosen == direction::kRight) return mirrored ? LeftSpiker : RightSpiker;
  if (chosen == direction::kLeft) return mirrored ? RightSpiker : LeftSpiker;
  if (chosen == direction::kCenter) return mirrored ? PipeSpiker : SpeedSpiker;
  if (chosen == direction::kBack) return mirrored ? SpeedSpiker : PipeSpiker;
  return none;
}

// Falls back in steps: left for simple cases, then `SmartPass`, then a weighted draw. `none` is a
// valid answer, which `PlanSet` turns into a wing.
TeamHandler::TargetHitter TeamHandler::GetTargetHitterAI() const {
  using enum DifficultyLevel;
  if (game_->InTutorialStage || !IsSetterByPost(*Setter) || Level() == Noob) return LeftSpiker;
  const TargetHitter smart = SmartPass();
  // The top level follows the hint whenever there is one, `Hard` only half the time.
  if (smart != none && (Level() == Pro || (Level() == Hard && random().Range(0, 2) == 0))) return smart;
  Bag<TargetHitter> bag = Level() == Easy ? BagOf(50, 50) : MakeSetterAiPsobilite();
  return bag.Draw(random(), kBagSwaps).value_or(none);
}

TeamHandler::TargetHitter TeamHandler::SmartPass() const {
  const float block = BLKPos::ins->node().Position().x;
  return block > kReadsBlockBeyond ? RightSpiker : block < -kReadsBlockBeyond ? LeftSpiker : none;
}

Bag<TeamHandler::TargetHitter> TeamHandler::MakeSetterAiPsobilite() const {
  switch (Setter->Player->rarity) {
    case PlayerRarity::Str: return StarSetterBag(TeamPlayerRuls);
    case PlayerRarity::Pro: return BagOf(30, 30, 30, 10);
    case PlayerRarity::Rki: return BagOf(50, 50);
    default: return {};
  }
}

void TeamHandler::SendBall_Pass() {
  CountTouch();
  Count(*Setter, PlayerStaticsActions::PassActions);
  if (ComputerPlays()) game_->JoysticPressAmount = kComputerPower;
  // Without a press the ball is not set at all: it is handed back to physics and falls, and the
  // setter is charged with an error.
  if (game_->JoysticPressAmount > 0) {
    PlaySet(ComputerPlays() ? GetTargetHitterAI() : GetTargetHitterWithJoystic());
  } else {
    view().GuideGameplay->Show("HoldPassButton");
    ball().MyRig->SetKinematic(false);
    Count(*Setter, PlayerStaticsActions::PassErrors);
  }
  game_->AddToPointString(Letter());
}

TeamHandler::SetPlay TeamHandler::PlanSet(TargetHitter target) const {
  // Has to be settled before the table is indexed, as `none` has no row there. A setter by post
  // picks either wing evenly; others always go left.
  if (target == none)
    target = IsSetterByPost(*Setter) && random().Range(0, 2) == 0 ? RightSpiker : LeftSpiker;
  // The row is picked by the enum's value, so the rows must stay in the order of `TargetHitter`.
  const SetPlay plays[] = {
      {TeamPlayerRuls.Lhiter, Half().SpkPos1->Position(), -4, 1.7f, LeftSpiker},
      {TeamPlayerRuls.Rhiter, Half().SpkPos0->Position(), -4, 1.7f, RightSpiker},
      {TeamPlayerRuls.Chiter, Half().SpkPos2->Position(), -4, 1.2f, SpeedSpiker},
      {TeamPlayerRuls.Phiter, Half().SpkPos3->Position(), -5, 1.7f, PipeSpiker},
  };
  SetPlay play = plays[static_cast<std::size_t>(target)];
  if ((target == LeftSpiker || target == RightSpiker) && Setter->Player->rarity == PlayerRarity::Str) {
    // Only the distance from the net changes; the sign keeps the ball on the team's own half.
    play.point.x = play.point.x > 0 ? kStarSetDepth : -kStarSetDepth;
  }
  // The spot is laid out for a player of scale 1: a height of 3 becomes 3.3 for a hitter of scale
  // 1.1.
  play.point.y *= play.hitter->node().LocalScale().y;
  if (Algorithm_ResiveResult != Algorithm::Result::RSV_Good || Setter->IsLibero()) {
    // A wing set goes from a gravity of -4 and at least 1.7 seconds to -3.2 and 2.55.
    play.gravity *= kHighBallGravity;
    play.min_time *= kHighBallTime;
  }
  return play;
}

void TeamHandler::PlaySet(TargetHitter target) {
  const SetPlay play = PlanSet(target);
  // The other side's `DrawReceive` takes its attacker from here, so this must be set before the
  // ball can be spiked.
  LastPassTargetHitter = play.hitter;
  if (play.target == SpeedSpiker) Count(*Setter, PlayerStaticsActions::SpeedPass);
  if (play.target == PipeSpiker) Count(*Setter, PlayerStaticsActions::PipePass);
  if (!AutoPlay) {
    game_->GamePlayCameraHandler()->StartMove(play.target == RightSpiker ? CameraTargetPoint::SPKRight
                                                                         : CameraTargetPoint::SPKLeft);
  }

  const BallWay plan = ball().FindBestBallWay(play.min_time, play.gravity, play.point);
  engine::LogInfo("minTime:{} gravity:{} time:{} v0:{} alpha:{}", play.min_time, play.gravity, plan.time,
                  plan.v0, plan.alpha);
  const BallShootType kind = Setter->isSkillFull() ? BallShootType::Critical : BallShootType::Simple;
  // Only the angle and gravity of the plan are passed on. What follows uses the returned flight,
  // not the plan.
  const BallWay way = ball().SendToPos(play.point, plan.alpha, plan.gravity, true, kind);
  if (kind == BallShootType::Critical) Setter->ResetSkill();

  if (game_->InTutorialStage) view().TutorialHandler->SendBallPass(*this);
  // The opposing blockers need the real flight: its target tells them the lane, and its time tells
  // them when to jump.
  OppTeam->SyncBloker(way);
  game_->CheckGamePlayFlow();
  AfterSet(play, way);
}

void TeamHandler::AfterSet(const SetPlay& play, const BallWay& way) {
  // Set before the animation starts, so that it can tell a set forwards from one over the head to
  // the right.
  Setter->SetBool("IsFrontPass", play.target != RightSpiker);
  Setter->Pass_Down_BackAnim();
  if (play.hitter->isSkillFull()) {
    // The glow is timed back from the ball's arrival: in a flight of 2.5 seconds it starts after
    // 1. The plain effect starts halfway instead.
    ball().ActiveEffectCritical(way.time - kCriticalGlowLead);
    Setter->ResetSkill();
  } else {
    ball().ActiveEffect(way.time / 2);
  }
  if (AutoPlay) game_->GamePlayCameraHandler()->StartMove(CameraTargetPoint::TeamACourt);
  CanSpack = true;
  game_->ResetBar();
  BallSoundCtrl::ins->PlayRandom(BallSoundType::PASHit, kSetVolume);
  // Follows the resets of the setter's charge, so this point already counts towards the next one.
  if (PlayerTeam) Setter->AddSkillAmount(1);
  // Left out for a quick set, since there the centre hitter goes for the real ball.
  if (play.target != SpeedSpiker) StartingTeamPlayerRuls.Chiter->ShadowSpack();
}

}  // namespace match
