// Who goes for a ball that comes over, and what becomes of his receive.
#include <array>

#include "core/config/live_options.h"
#include "engine/base/random.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/arena_point.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/rules/trace.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"

namespace match {

using engine::Vec3;
using enum Algorithm::Result;

namespace {

/// The serve and its receive are the rally's first two touches.
constexpr int kServeTouches = 2;
/// A ball that lands farther from the net than this may be misjudged as out.
constexpr float kDoubtfulDepth = 8.5f;

constexpr int kPipeSurprisePercent = 20;
constexpr int kQuickSurprisePercent = 10;
/// Of the serves that a poor passer takes, this share can be missed outright.
constexpr int kShakyPassPercent = 25;

constexpr float kPassHeight = 2;
/// A receive made this near the setter's point is played further along the net.
constexpr float kCrowdingSetter = 1.8f;
constexpr float kPassShift = 2;
constexpr std::array kShankLanes{-6.0f, 0.0f, 6.0f};
constexpr int kOverpassTarget = 5;

/// Attacks get harder as a rally goes on: by half with every third touch after the fifth.
float RallyPressure(int touches) {
  // The clamp matters early on: 2 touches would otherwise give -1 and halve the attack. The
  // division drops the remainder, so 7 touches still give a factor of 1, 8 give 1.5 and 11 give 2.
  const int exchanges = std::max(touches - 5, 0) / 3;
  return 1 + 0.5f * static_cast<float>(exchanges);
}

Vec3 GoodReceiveTarget(Vec3 pass_point, Vec3 ball) {
  // The shift goes towards positive z on either half, whichever side of the setter's point the
  // ball comes from.
  const float shift = HorizontalDistance(ball, pass_point) < kCrowdingSetter ? kPassShift : 0;
  return {pass_point.x, kPassHeight, pass_point.z + shift};
}

}  // namespace

// Picks the nearest idle player, then lets `GoesFor` decide whether he plays the ball or leaves
// it. `ResievePlayer` is overwritten even when nobody is idle, so it can be null afterwards.
void TeamHandler::RSVAction(float delay) {
  const bool from_serve = game_->BallHitCount <= kServeTouches;
  if (!from_serve) {
    OppTeam->TeamPlayersArrangeHandler->InGameDefence();
    if (!OppTeam->AutoPlay) view().HudButtonManager->LastDirSelected = direction::kCenter;
  }
  // This is the team's own count, not the rally's count used above. A team that still has touches
  // on it sends no receiver, though the opponents have already gone into defence.
  if (BallHitCount > 0) return view().GuideGameplay->Show("Hit3TimeLimit");

  const BallWay& way = ball().LastBallWay;
  Trace(DebugMode, "BallShootType:{}", engine::EnumName(way.BallShootType));
  ResievePlayer = SelectNearPlayer(way.fallpos);
  if (ResievePlayer) {
    // `ReactionDelay` looks at `ResievePlayer`, so it may run only after the choice and only when
    // somebody was found.
    const float reaction = ReactionDelay(delay);
    if (GoesFor(way.fallpos)) ResievePlayer->GoResive(reaction, from_serve);
  }
  view().HudButtonManager->ChangeJystickBtnStatus(false, nullptr);
  view().HudButtonManager->DisbleExtraBtn();
  if (from_serve) TeamPlayersArrangeHandler->AfterSelectResivePlayer();
}

// Players busy with another action are passed over, and the result is null if all are. On equal
// distances the earlier one in `PlayerCollection` wins.
PlayerHandler* TeamHandler::SelectNearPlayer(Vec3 target) const {
  Trace(DebugMode, "{} TeamHanlder SelectNearPlayer", engine::EnumName(MyName));
  const auto distance = [target](const PlayerHandler* player) {
    return glm::distance(player->Position(), target);
  };
  PlayerHandler* nearest = nullptr;
  for (PlayerHandler* player : PlayerCollection) {
    if (player->acting == PlayerAction::IDL && (!nearest || distance(player) < distance(nearest)))
      nearest = player;
  }
  return nearest;
}

float TeamHandler::ReactionDelay(float delay) const {
  // Some shots replace the caller's delay and others add to it. With a delay of 0.5, a `PowerFull`
  // shot gives 1, a `BlkReflect` gives 1, and a `Critical` one gives 0.5 to a libero but 1 to
  // anyone else.
  switch (ball().LastBallWay.BallShootType) {
    case BallShootType::PowerFull:
    case BallShootType::FreePlace: return 1;
    case BallShootType::Critical: return ResievePlayer->IsLibero() ? delay : 1;
    // Most pipes are read at once: with a delay of 0.5, a draw of 19 gives 2.5 and a draw of 20
    // gives 0.
    case BallShootType::Pipe: return DrawPercent() < kPipeSurprisePercent ? delay + 2 : 0;
    case BallShootType::Speed: return DrawPercent() < kQuickSurprisePercent ? delay + 1 : 0;
    case BallShootType::BlkReflect: return delay + 0.5f;
    default: return !PlayerTeam && Level() == DifficultyLevel::Noob ? delay + 1 : delay;
  }
}

// Decides whether the receiver plays the ball. One that lands outside is left alone, unless it
// comes down so close to the end line that he may think it in.
bool TeamHandler::GoesFor(Vec3 landing) const {
  const core::UIDataClass& flags = core::LiveOptions::Instance->UIData;
  const float depth = std::abs(landing.x);
  const bool near_end_line =
      std::abs(depth - kHalfLength) < flags.nearLineSize && flags.nearLineRndPercent > 0;
  if (!near_end_line && !Half().inArea(landing)) return false;
  // Applies to deep balls inside the court as well. With `nearLineRndPercent` at 30, a draw of 29
  // lets the ball drop and 30 plays it; at 0, no deep ball inside is left.
  return depth <= kDoubtfulDepth || DrawPercent() >= flags.nearLineRndPercent;
}

void TeamHandler::SendBall_Resive(PlayerHandler& receiver) {
  ball().ChangeTrailParticalActivation(false);
  Count(receiver, PlayerStaticsActions::RecieveActions);
  receiver.RSVEnd();
  CountTouch();
  // Clears the way for the opponents' next receive, which `RSVAction` refuses while their count is
  // above zero.
  OppTeam->BallHitCount = 0;
  ball().node().LookAt(Half().PasPos->Child(0).Position());
  // The hint is about the receive before this one.
  if (!AutoPlay && Algorithm_ResiveResult == RSV_No)
    view().GuideGameplay->Show("RecruitPlayersForBetterReceptions");

  // Stored in the member because `LaunchReceive`, `AfterReceive` and the set that follows all read
  // it. The draw is made even when the next check overrules it.
  Algorithm_ResiveResult = DrawReceive(receiver);
  if (ball().LastBallWay.BallShootType == BallShootType::Reflect || game_->InTutorialStage) {
    Algorithm_ResiveResult = RSV_Good;
  }
  LaunchReceive(receiver);
  AfterReceive();
}

// Weighs the receiver against whoever sent the ball over. With no `LastPassTargetHitter` on the
// other side, that is the server, the first in their `PlayerCollection`; otherwise it is the
// hitter who was set.
Algorithm::Result TeamHandler::DrawReceive(const PlayerHandler& receiver) {
  const float power = receiver.Player->power.RecievePower() * PowerCoefficient;
  const PlayerHandler* hitter = OppTeam->LastPassTargetHitter;
  if (!hitter) {
    const float serve = OppTeam->PlayerCollection[0]->Player->power.ServePower() * OppTeam->PowerCoefficient;
    const bool is_passer = receiver.IsLibero() || receiver.Player->post == model::Post::OH;
    const bool is_safe = is_passer || DrawPercent() >= kShakyPassPercent;
    // Against a serve the receiver's power counts double. `RSV_No` as the last argument rules that
    // result out, while `Nan` leaves every result possible.
    return game_->AlgorithmRSV.MakeDecision(power * 2, serve, is_safe ? RSV_No : Nan);
  }
  float attack =
      hitter->Player->power.SpikePower() * OppTeam->PowerCoefficient * RallyPressure(game_->BallHitCount);
  // A clean first touch makes the attack that follows twice as hard to receive: a spike power of
  // 60 at 8 touches, with a coefficient of 1, becomes 60 * 1.5 * 2 = 180.
  if (OppTeam->Algorithm_ResiveResult == RSV_Good) attack *= 2;
  return game_->AlgorithmRSV.MakeDecision(power, attack, receiver.IsLibero() ? RSV_No : Nan);
}

void TeamHandler::LaunchReceive(PlayerHandler& receiver) {
  const Algorithm::Result result = Algorithm_ResiveResult;
  if (result == RSV_Bad || result == RSV_No) Count(receiver, PlayerStaticsActions::RecieveErrors);
  if (result == RSV_Good) {
    Comment(receiver, CommentaryText::GreatRecieve);
    if (PlayerTeam) receiver.AddSkillAmount(1);
    const Vec3 target = GoodReceiveTarget(Half().PasPos->Position(), ball().Position());
    ball().SendToPos(target, Shot("RSV_Good"), true, BallShootType::Simple);
  } else if (result == RSV_No) {
    Comment(receiver, CommentaryText::NoRecieve);
    ball().SendToPos({0, kPassHeight, random().Pick(kShankLanes)}, Shot("RSV_No"), true,
                     BallShootType::Simple);
  } else if (result == RSV_ToOppCourt) {
    Comment(receiver, CommentaryText::BadRecieve);
    const Vec3 target = OppTeam->Half().GetDefencePos(kOverpassTarget).Position();
    // The kind `Reflect` makes the other side's receive of this ball a good one, whatever it
    // draws.
    ball().SendToPos(target, Shot("RSV_ToOppCourt"), false, BallShootType::Reflect);
    game_->GamePlayCameraHandler()->StartMove(MyName == TeamNames::TeamA ? CameraTargetPoint::TeamBCourt
                                                                         : CameraTargetPoint::TeamACourt);
  } else {
    Comment(receiver, CommentaryText::GoodRecieve);
    // No target here: the ball just gets a velocity, and a team-mate has to run to where it goes.
    ball().AddVelocity(Shot("RSV_ForOther"), BallShootType::Simple);
  }
}

void TeamHandler::AfterReceive() {
  if ((PlayerTeam && Algorithm_ResiveResult == RSV_Good) || game_->BallHitCount > kServeTouches) {
    view().AudienceController->Exsited();
  }
  if (game_->InTutorialStage) view().TutorialHandler->SendBallRsive(*this);
  game_->CheckGamePlayFlow();
  // The ball is on its way back over the net, so this team has no attack to build and must defend.
  if (Algorithm_ResiveResult == RSV_ToOppCourt) TeamPlayersArrangeHandler->InGameDefence();
  game_->ResetBar();
  BallSoundCtrl::ins->PlayImpact(BallSoundType::RSVHit, ball().LastBallWay.v0);
  game_->AddToPointString(PlayerTeam ? "-A" : "-B");
  game_->AddToPointStringByAttDef(game_->AttackerTeam == Letter() ? "Att-" : "Def-");
}

}  // namespace match
