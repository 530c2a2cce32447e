/*
 * Places and moves the six court players of a side for the line-up, the serve and the formations
 * of a rally. Before a point they are set on their anchors at once; during a rally the move
 * follows after a short delay, and busy players are spared. Some steps go through
 * PlayerCollection, in rotation order, and others through the role list, so the same index means
 * different players. TeamHandler owns the state that decides this: the rotation count, the
 * receiver and the last touch state.
 */
#include "match/team/team_players_arrange_handler.h"

#include "core/util/extention.h"
#include "engine/scene/world.h"
#include "match/court/arena_point.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/rules/trace.h"
#include "match/team/team_handler.h"

namespace match {
namespace {

constexpr float kFormationDelay = 0.5f;
constexpr int kLastFrontRowEntry = 3;
/// From this touch of the rally on, the front row has switched to its roles' places.
constexpr int kSwitchedByTouch = 3;

/// Calls `visit(player, index)` for each of six players.
template <class Visit>
void ForEach(const std::array<PlayerHandler*, kCourtPlayers>& players, Visit visit) {
  // The index is a rotation entry for PlayerCollection but a role for ToList(), and the anchor
  // lookups must match. Null players are not allowed.
  for (int index = 0; PlayerHandler * player : players) visit(*player, index++);
}

}  // namespace

// Must run before any other method, since they all use Team.
void TeamPlayersArrangeHandler::init(TeamHandler& team, match::ArenaPoint& arena_point) {
  Team = &team;
  ArenaPoint = &arena_point;
}

void TeamPlayersArrangeHandler::SendService() {
  Log("SendService", DebugMode);
  Team->LastAttakEnum = TeamHandler::AttakEnum::PSRV;
  ForEach(Team->PlayerCollection, [&](PlayerHandler& player, int entry) {
    player.PlayerMoveHandler->SetTransform(
        entry == 0 ? *ArenaPoint->SRVPos : ArenaPoint->GetDefencePos(entry), true);
    // Entry 0 serves, entries 1 to 3 wait as the front row, and 4 and 5 as the back row.
    if (entry == 0) return player.PSRV();
    entry <= kLastFrontRowEntry ? player.IDL_SRV_Front() : player.IDL_SRV_Back();
  });
}

void TeamPlayersArrangeHandler::ResiveService() {
  Log("ResiveService", DebugMode);
  Team->LastAttakEnum = TeamHandler::AttakEnum::PRSV;
  ForEach(Team->TeamPlayerRuls.ToList(), [&](PlayerHandler& player, int role) {
    // The anchor depends on the rotation as well as the role: after two rotations the setter, role
    // 0, stands at GetAttakPos(2, 0).
    player.PlayerMoveHandler->SetTransform(ArenaPoint->GetAttakPos(Team->TurnPlayerCount, role), true);
    player.IDL_RSV();
  });
}

void TeamPlayersArrangeHandler::StartLineup() {
  Log("Start Lineup", DebugMode);
  ForEach(Team->TeamPlayerRuls.ToList(), [&](PlayerHandler& player, int role) {
    player.PlayerMoveHandler->SetTransform(ArenaPoint->GetStartGamePos(role), false);
  });
  std::vector<std::string> poses{"IDL_0",       "IDL_Start_2", "IDL_Start_3", "IDL_0",
                                 "IDL_Start_4", "IDL_Start_5", "IDL_Start_6"};
  // There are seven poses for six players, so one is left over after the shuffle. IDL_0 is listed
  // twice and can therefore be seen on two players.
  core::Extention::ShakeRandome(poses, static_cast<int>(poses.size()));
  ForEach(Team->PlayerCollection,
          [&](PlayerHandler& player, int entry) { player.LineupAnime(poses.at(entry)); });
}

void TeamPlayersArrangeHandler::InGameAttak() {
  Log("InGameAttak", true);
  // Who is free is decided when the delay has passed, not now, so a player who becomes busy
  // meanwhile is left alone.
  InvokeRealtime(kFormationDelay, [this] { MoveToAttack(); });
}

void TeamPlayersArrangeHandler::MoveToAttack() {
  ForEach(Team->TeamPlayerRuls.ToList(), [&](PlayerHandler& player, int role) {
    const engine::Node& anchor = ArenaPoint->GetSpakingPos(role);
    if (Team->isFreePlayer(player)) return player.PlayerMoveHandler->MoveifCan(anchor);
    // A busy player is not moved, but his place in the formation is noted.
    player.NextPositon = anchor.Position();
  });
}

void TeamPlayersArrangeHandler::InGameDefence() {
  Log("InGameDefence", true);
  // At one or two touches the front row blocks as it stands in the rotation; from the third on the
  // hitters do. The blockers are picked at once, and only the move waits for the delay.
  if (GameHandler::ins->BallHitCount >= kSwitchedByTouch) {
    Team->BlockWithHitters();
  } else {
    Team->BlockWithFrontRow();
  }
  InvokeRealtime(kFormationDelay, [this] { MoveToDefence(); });
}

void TeamPlayersArrangeHandler::MoveToDefence() {
  Log("Delay", true);
  // Drawn once for all six, so that their places belong to the same pattern.
  const int pattern = ArenaPoint->DrawDefencePattern();
  ForEach(Team->TeamPlayerRuls.ToList(), [&](PlayerHandler& player, int role) {
    // Only the receiver is spared; unlike in the attack, the setter moves too.
    if (&player != Team->ResievePlayer)
      player.PlayerMoveHandler->MoveifCan(ArenaPoint->GetDefencePos(pattern, role));
  });
  // The names must follow the order of ToList(), whose first three roles they label.
  for (int role = 0; const char* name : {"Setter", "Rhiter", "Chiter"}) {
    const engine::Vec3 target = Team->TeamPlayerRuls.ToList().at(role++)->PlayerMoveHandler->Target();
    engine::LogInfo("{}TeamPlayersArrangeHandler  {} ({:.2f}, {:.2f}, {:.2f})",
                    engine::EnumName(Team->MyName), name, target.x, target.y, target.z);
  }
}

void TeamPlayersArrangeHandler::AfterSelectResivePlayer() {
  Log("AfterSelectResivePlayer", DebugMode);
  for (PlayerHandler* player : Team->PlayerCollection) {
    if (Team->isFreePlayer(*player)) player->PlayerMoveHandler->freeRotaion();
  }
}

void TeamPlayersArrangeHandler::AfterSendSRV() {
  Log("AfterSendSRV", DebugMode);
  ForEach(Team->PlayerCollection, [](PlayerHandler& player, int entry) {
    // Only entries 4 and 5 change from the pose that SendService gave them; the server and the
    // front row keep theirs.
    if (entry > kLastFrontRowEntry) player.IDL_RSV();
  });
}

void TeamPlayersArrangeHandler::Log(std::string_view what, bool enabled) const {
  Trace(enabled, "{} TeamPlayersArrangeHandler {}", engine::EnumName(Team->MyName), what);
}

}  // namespace match
