/*
 * Builds the surroundings of a match under one "Arena" node and connects them to the match's
 * Presentation. Small helpers load each model, add its components and return the node, and
 * BuildArena calls them in order. The scenery, the crowd and the cameras are attached to outlets,
 * through which the match then drives them, while the referee and the mascot are only placed in
 * the hall. Spots such as "Court" or "Stands" are looked up by name in the hall model, which must
 * contain them.
 */
#include "match_view/arena/arena.h"

#include <stdexcept>

#include "engine/assets/model_instance.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/floor_shadow.h"
#include "engine/render/figure/mesh_merger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "match/game/game_handler.h"
#include "match_view/arena/arena_handler.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/fox_handler.h"
#include "match_view/arena/referee.h"
#include "match_view/cameras/camera_layout.h"
#include "match_view/cameras/cut_scene_camera.h"
#include "match_view/cameras/game_play_camera_handler.h"
#include "match_view/cameras/video_check_camera.h"
#include "shell/widgets/fix_aspect_ratio.h"

namespace screens {
namespace {

using engine::Animator;
using engine::Node;

constexpr float kPoseSmoothing = 0.15f;
constexpr float kMascotShadow = 0.5f;
/// Degrees across: the replay shows as much of the end line on a wide phone as on 16:9.
constexpr float kReplayWidth = 83;

// A missing model stops the build with an exception, so callers can use the returned reference
// without a check.
Node& AddModel(Node& parent, const std::string& key) {
  Node* model = engine::InstantiateModel(parent, key);
  if (!model) throw std::runtime_error("The model " + key + " is missing");
  return *model;
}

// The model must carry an Animator, since it is used without a check.
Node& AddFigure(Node& parent, const std::string& key) {
  Node& figure = AddModel(parent, key);
  figure.Get<Animator>()->SetPoseSmoothing(kPoseSmoothing);
  // One draw, and coarser when small, as the athletes are.
  figure.Add<engine::MeshMerger>();
  return figure;
}

Node& AddNet(Node& arena) {
  Node& net = AddModel(arena, "Net");
  // It is skinned for its shake, but is not to be lit like a figure.
  for (auto* surface : net.GetAllInChildren<engine::MeshRenderer>()) surface->material.sheen = false;
  return net;
}

void AddReferee(const Node& hall) {
  Node& figure = AddFigure(*hall.FindChild("RefereeSpot"), "Referee");
  figure.Add<engine::AudioSource>();
  figure.Add<Referee>();
}

void AddMascot(Node& hall) {
  Node& figure = AddFigure(hall, "Mascot");
  figure.Add<engine::FloorShadow>(kMascotShadow);
  const auto& mascot = figure.Add<FoxHandler>(*hall.FindChild("Point1"), *hall.FindChild("Point2"));
  // Puts the mascot on its first point at once, so it does not begin at the hall's origin.
  figure.SetPosition(mascot.Point1->Position());
}

void AddCameras(Node& arena, Node& net, match::Presentation& view) {
  const CameraLayout layout = CameraLayout::Load(arena.world().assets());
  // Rig i goes to outlet i, so the layout may not hold more rigs than Presentation has SourceCam
  // outlets. Only rig 0 starts active, the one a match begins with.
  for (size_t i = 0; i < layout.SourceCam.size(); ++i) {
    auto& rig = GamePlayCameraHandler::Create(arena, layout.SourceCam[i]);
    rig.SetActive(i == 0);
    view.SourceCam[i].Attach(rig);
  }
  view.CutSceneCamera.Attach(CutSceneCamera::Create(arena, layout, net));
  Node& replay = arena.AddChild("VideoCheckCamera", false);
  // The camera sits on a "Lens" child, apart from the "VideoCheckCamera" node that carries the
  // component.
  KeepHorizontalView(layout.ReplayPoint.AddTo(replay, "Lens").Add<engine::Camera>(), kReplayWidth);
  view.VideoCheckCamera.Attach(replay.Add<VideoCheckCamera>());
  // The hall closes around every one of them, so none needs the colour cleared before each picture.
  for (engine::Camera* camera : arena.GetAllInChildren<engine::Camera>()) camera->clear_color = false;
}

}  // namespace

void BuildArena(Node& scene) {
  // The outlets belong to the GameHandler, so it must already be in the scene.
  match::Presentation& view = scene.GetInChildren<match::GameHandler>()->View;
  Node& arena = scene.AddChild("Arena");
  Node& hall = AddModel(arena, "Hall");
  // The net is built before the cameras because the cut-scene camera takes it as an argument.
  Node& net = AddNet(arena);
  view.Scenery.Attach(arena.Add<ArenaHandler>(*hall.FindChild("Court"), *net.Get<Animator>()));
  view.AudienceController.Attach(AudienceController::Create(*hall.FindChild("Stands")));
  AddReferee(hall);
  AddMascot(hall);
  AddCameras(arena, net, view);
}

}  // namespace screens
