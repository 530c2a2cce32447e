/*
 * Turns what happens in a running match into counts and a digest in a shared SoakReport. Once a
 * frame it looks for a new ball flight, then compares both sides' statistics with the totals it
 * last saw to name the latest touch. The serve and point events frame the rally: a serve fixes the
 * server and clears the spike flag, and a point books the rally using that state. A serve must
 * therefore come before the first point, since OnPoint dereferences the server.
 */
#include "tools/drive/rally_watcher.h"

#include <bit>

#include "match/ball/ball.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/team/team_handler.h"

namespace drive {

using match::PlayerStaticsActions;
using match::TeamHandler;

namespace {

int Total(const TeamHandler& side, PlayerStaticsActions action) {
  int total = 0;
  for (const auto& player : side.PlayerStaticCtrl.playerStaticsCollection) total += player.Count(action);
  return total;
}

// The PASS state is tested before the hitter, so a side still in it reports a dropped set
// whichever hitter was last targeted.
std::string SetName(const TeamHandler& side) {
  const match::TeamPlayerRuls& roles = side.TeamPlayerRuls;
  const match::PlayerHandler* hitter = side.LastPassTargetHitter;
  if (side.LastAttakEnum == TeamHandler::AttakEnum::PASS) return "Set_Dropped";
  if (hitter == roles.Lhiter) return "Set_Left";
  if (hitter == roles.Rhiter) return "Set_Right";
  return hitter == roles.Chiter ? "Set_Speed" : "Set_Pipe";
}

std::string TouchName(const TeamHandler& side, PlayerStaticsActions action, const match::BallWay& way) {
  switch (action) {
    case PlayerStaticsActions::ServeActions: return "Serve_" + engine::EnumName(way.BallShootType);
    case PlayerStaticsActions::RecieveActions: return engine::EnumName(side.Algorithm_ResiveResult);
    case PlayerStaticsActions::PassActions: return SetName(side);
    case PlayerStaticsActions::SpikeActions: return "Spike_" + engine::EnumName(way.BallShootType);
    default: return engine::EnumName(side.Algorithm_BlkResult);
  }
}

}  // namespace

void RallyWatcher::Start() {
  match::GameEventSystem& events = *match::GameEventSystem::instance;
  // Points won and lost share one handler, because OnPoint works out the scorer from the game
  // itself.
  events.OnServeStart.Subscribe(*this, [this] { OnServeStart(); });
  events.OnPointWin.Subscribe(*this, [this] { OnPoint(); });
  events.OnPointLose.Subscribe(*this, [this] { OnPoint(); });
}

double RallyWatcher::QuietSeconds() const { return world().Time() - last_event_; }

void RallyWatcher::LateUpdate() {
  const match::BallWay& way = game_.Ball->LastBallWay;
  // One flight lasts many frames, so only a changed start position goes on to the digest and the
  // touch counts.
  if (way.StartPos == std::exchange(flight_start_, way.StartPos)) return;
  Digest(std::bit_cast<std::uint32_t>(way.v0));
  NoteTouches(*game_.TeamA, seen_[0]);
  NoteTouches(*game_.TeamB, seen_[1]);
}

void RallyWatcher::NoteTouches(const TeamHandler& side, Actions& seen) {
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const auto action = static_cast<PlayerStaticsActions>(i);
    const int total = Total(side, action);
    // The exchange stores the new total and yields the old one: 3 then 4 is a new touch, 4 then 4
    // is none.
    if (total == std::exchange(seen[i], total)) continue;
    last_touch_ = TouchName(side, action, game_.Ball->LastBallWay);
    ++report_.occurrences[last_touch_];
    if (action != PlayerStaticsActions::SpikeActions) continue;
    spiked_ = true;
    if (side.OppTeam->Algorithm_BlkResult == match::Algorithm::Result::BLK_No)
      ++report_.occurrences["BLK_No"];
  }
}

void RallyWatcher::OnServeStart() {
  server_ = game_.AttakerTeam->OppTeam;
  spiked_ = false;
  last_event_ = world().Time();
}

void RallyWatcher::OnPoint() {
  const bool side_out = game_.LastScoredTeamName != server_->MyName;
  ++report_.rallies;
  report_.touches += game_.BallHitCount;
  report_.spike_rallies += spiked_ ? 1 : 0;
  report_.side_outs += side_out ? 1 : 0;
  // With the server scoring, a hit count of 1 or 2 is an ace; with the receivers scoring, a count
  // of exactly 1 is a serve error.
  report_.aces += !side_out && game_.BallHitCount <= 2 ? 1 : 0;
  report_.serve_errors += side_out && game_.BallHitCount == 1 ? 1 : 0;
  const bool won = game_.LastScoredTeamName == game_.Ball->lastTeamEffectBall;
  ++report_.occurrences[(won ? "won_by_" : "lost_by_") + last_touch_];
  Digest(static_cast<std::uint64_t>(world().FrameCount()));
  Digest(static_cast<std::uint64_t>(game_.LastScoredTeamName));
  last_event_ = world().Time();
}

void RallyWatcher::Digest(std::uint64_t value) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  // The result depends on the order of the values, and the added 1 lets even a zero count: a
  // digest of 0 fed 0 becomes 1.
  report_.digest = (report_.digest ^ value) * kPrime + 1;
}

}  // namespace drive
