#include "match_view/cameras/game_play_camera_handler.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match_view/cameras/camera_layout.h"
#include "match_view/cameras/game_play_camera.h"

namespace match {
BOOST_DESCRIBE_ENUM(CameraTargetPoint, TeamASrv, TeamBSrv, TeamBCourt, SPKLeft, SPKRight, SPKCenter,
                    TeamACourt, EndSet)
}

namespace screens {

using match::CameraTargetPoint;

namespace {

/// A screen less than twice as wide as it is high needs a wider lens to hold the court.
constexpr float kWideAspect = 2;
constexpr float kNarrowServeFocal = 23;
constexpr float kNarrowRallyFocal = 27;
constexpr engine::Vec2 kNarrowLensShift{-0.05f, 0.07f};
/// Half the height of the picture at a focal length of one.
constexpr float kHalfSensorHeight = 12;

constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.5f;

/// The turn that makes a lens of `focal` length look up by as much as the narrow lens shifts the picture
/// down.
engine::Quat LookUp(float focal) {
  return glm::angleAxis(-std::atan(2 * kNarrowLensShift.y * kHalfSensorHeight / focal),
                        engine::Vec3(1, 0, 0));
}

}  // namespace

GamePlayCameraHandler& GamePlayCameraHandler::Create(engine::Node& parent, const CameraRigLayout& layout) {
  engine::Node& node = parent.AddChild("GamePlayCameraRig", false);
  auto& rig = node.Add<GamePlayCameraHandler>();
  engine::Node& lens = node.AddChild("GamePlayCamera");
  lens.Add<engine::Camera>();
  rig.GamePlayCamera = &lens.Add<screens::GamePlayCamera>();
  rig.GamePlayCamera->MoveSpeed = layout.MoveSpeed;
  rig.GamePlayCamera->RotateSpeed = layout.RotateSpeed;
  for (const auto& [name, viewpoint] : layout.AllPoint) {
    rig.AllPoint.push_back(
        {engine::ParseEnum<CameraTargetPoint>(name).value(), &viewpoint.AddTo(node, name)});
  }
  rig.SyncTransform(CameraTargetPoint::TeamASrv);
  return rig;
}

void GamePlayCameraHandler::Awake() {
  if (world().screen().Aspect() < kWideAspect) {
    Srvfocal = kNarrowServeFocal;
    ingamefocal = kNarrowRallyFocal;
    GamePlayCamera->node().Get<engine::Camera>()->lens_shift = kNarrowLensShift;
  } else {
    LookUpOnWideScreens();
  }
  const auto show_end = [this] { SyncTransform(CameraTargetPoint::EndSet); };
  match::GameEventSystem::instance->OnSetEnd.Subscribe(*this, show_end);
  match::GameEventSystem::instance->OnMatchEnd.Subscribe(*this, show_end);
}

// The viewpoints frame the court for a 16:9 screen, whose lens shifts the picture down so that the far side
// stands clear of the scoreboard. A wider screen keeps a centred lens and a longer focal length, which would
// put the far court under the scoreboard: each viewpoint looks up by the angle that moves the picture down as
// far as the narrow lens does.
void GamePlayCameraHandler::LookUpOnWideScreens() {
  for (const CameraTargetObject& entry : AllPoint) {
    const bool serve =
        entry.PointName == CameraTargetPoint::TeamASrv || entry.PointName == CameraTargetPoint::TeamBSrv;
    engine::Node& point = *entry.PointTransform;
    point.SetLocalRotation(point.LocalRotation() * LookUp(serve ? Srvfocal : ingamefocal));
  }
  // The camera stands where the rig put it at its making, the serve viewpoint as it was.
  engine::Node& camera = GamePlayCamera->node();
  camera.SetRotation(camera.Rotation() * LookUp(Srvfocal));
}

engine::Node* GamePlayCameraHandler::Focus(CameraTargetPoint point) {
  const bool serve = point == CameraTargetPoint::TeamASrv || point == CameraTargetPoint::TeamBSrv;
  GamePlayCamera->targetFocalLength = serve ? Srvfocal : ingamefocal;
  const auto found = std::find_if(AllPoint.begin(), AllPoint.end(),
                                  [&](const CameraTargetObject& entry) { return entry.PointName == point; });
  return found == AllPoint.end() ? nullptr : found->PointTransform;
}

void GamePlayCameraHandler::StartMove(CameraTargetPoint point) {
  if (engine::Node* viewpoint = Focus(point)) GamePlayCamera->Move(*viewpoint);
}

void GamePlayCameraHandler::SyncTransform(CameraTargetPoint point) {
  if (const engine::Node* viewpoint = Focus(point)) GamePlayCamera->Sync(*viewpoint);
}

void GamePlayCameraHandler::Shake() {
  shake_.Complete();  // A shake ends where it began, so one begun in mid-shake would leave the rig displaced.
  shake_ = engine::tween::ShakePosition(node(), engine::Vec3(kShakeStrength), kShakeSeconds);
}

}  // namespace screens
