/*
 * Reads the camera tuning into plain structs through their described members, and turns a stored
 * viewpoint into a scene node.
 */
#include "match_view/cameras/camera_layout.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "match/court/vec3_json.h"

namespace screens {

BOOST_DESCRIBE_STRUCT(Viewpoint, (), (position, look_at))
BOOST_DESCRIBE_STRUCT(CameraRigLayout, (), (MoveSpeed, RotateSpeed, AllPoint))
BOOST_DESCRIBE_STRUCT(CameraLayout, (), (SourceCam, LineupPoint, LandPoint, ZoomPoint, ReplayPoint))

engine::Node& Viewpoint::AddTo(engine::Node& parent, std::string name) const {
  engine::Node& point = parent.AddChild(std::move(name));
  point.SetLocalPosition(position);
  // Both points are in the parent's space, so their difference is a local direction; they must
  // differ, or there is no direction to face.
  point.SetLocalRotation(engine::LookRotation(look_at - position));
  return point;
}

CameraLayout CameraLayout::Load(const engine::Assets& assets) {
  return engine::json::Read<CameraLayout>(assets.ReadText("tuning/cameras.json"));
}

}  // namespace screens
