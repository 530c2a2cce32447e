/*
 * Builds the node tree of a match and hands its parts to the GameHandler. The physics space and
 * the listener go on the root, everything else under the "Match" node. The controller is created
 * early, because the markers, the arena points, the ball and both sides are stored in its fields
 * as they are built. Measures that can be tuned come from the CourtLayout asset.
 */
#include "match/match_scene.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/court/aim_marker.h"
#include "match/court/animated_ball.h"
#include "match/court/arena_point.h"
#include "match/court/blk_pos.h"
#include "match/court/court_layout.h"
#include "match/court/floor_mark.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/player/technique_controller.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"

namespace match {

using engine::Node;

namespace {

/// The floor that takes a ball's mark reaches well past the lines, or no close call could be replayed.
constexpr engine::Vec2 kMarkedFloor{13, 7.5f};
constexpr float kNetThickness = 0.04f;
constexpr float kSelectionSize = 1.3f;

/// A stretch of the net's plane between two heights.
engine::BoxCollider& AddNetPart(Node& court, std::string_view tag, float bottom, float top) {
  Node& part = court.AddChild(std::string(tag));
  part.SetTag(std::string(tag));
  // The box is placed by its middle: a part from 1 to 2 sits at 1.5 and is 1 high. It is thin
  // along x and reaches kNetHalfWidth to either side along z.
  part.SetLocalY((bottom + top) / 2);
  return part.Add<engine::BoxCollider>(engine::Vec3(kNetThickness, top - bottom, 2 * kNetHalfWidth));
}

void AddColliders(Node& court) {
  Node& floor = court.AddChild("Floor");
  floor.SetTag(std::string(tag::kOut));
  // The zone covers 26 by 15 around the floor's middle and so includes ground outside the lines.
  // Its tag alone does not say that a ball was in.
  floor.Add<engine::FloorCollider>().AddZone(std::string(tag::kCourt), {-kMarkedFloor, kMarkedFloor});
  AddNetPart(court, tag::kNet, kNetBottom, kNetTop);
  // Low enough that a ball which strikes the net's lower edge does not count as having passed under it.
  AddNetPart(court, tag::kUnderNet, 0, kNetBottom - 2 * kBallRadius).is_trigger = true;
}

void AddMarkers(Node& court, GameHandler& game) {
  game.selectedPlayerVFX = &AddFloorMark(court, "SelectedPlayer", "markers/Selection", kSelectionSize);
  game.selectedPlayerVFX->SetActive(false);
  game.Cube = &AimMarker::Create(court).node();
  game.CubeT = &court.AddChild("CubeT");
  game.CubeB = &court.AddChild("CubeB");
}

TeamHandler& AddSide(Node& parent, std::string name) {
  auto& side = parent.AddChild(std::move(name)).Add<TeamHandler>();
  // The arrange handler shares the side's node, and the side reaches it through this pointer.
  side.TeamPlayersArrangeHandler = &side.node().Add<TeamPlayersArrangeHandler>();
  return side;
}

}  // namespace

GameHandler& BuildMatchScene(Node& root) {
  const CourtLayout& layout = CourtLayout::Load(root.world().assets());
  root.Add<engine::PhysicsSpace>();
  root.Add<engine::AudioListener>();
  Node& play = root.AddChild("Match");
  play.Add<GameEventSystem>();
  // The references stored in the fields below point into the node tree, so they last no longer
  // than the nodes themselves.
  auto& game = play.Add<GameHandler>();
  game.JoysticPressSpeed = layout.JoysticPressSpeed;

  Node& court = play.AddChild("Court");
  AddColliders(court);
  AddMarkers(court, game);
  game.ArenaPointA = &ArenaPoint::Create(court, CourtName::LeftSide, layout);
  game.ArenaPointB = &ArenaPoint::Create(court, CourtName::RightSide, layout);
  BLKPos::Create(court, layout);
  TechniqueController::Create(court);

  // The ball has to exist before AnimatedBall, which is given a reference to it.
  game.Ball = &Ball::Create(play);
  AnimatedBall::Create(play, *game.Ball);
  play.AddChild("BallSounds").Add<BallSoundCtrl>();
  game.TeamA = &AddSide(play, "TeamA");
  game.TeamB = &AddSide(play, "TeamB");
  return game;
}

}  // namespace match
