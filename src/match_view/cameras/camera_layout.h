/// Where the match's cameras stand, as read from "tuning/cameras.json".
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/math.h"

namespace engine {
class Assets;
class Node;
}  // namespace engine

namespace screens {

/// In the space of whatever holds it.
struct Viewpoint {
  engine::Vec3 position;
  engine::Vec3 look_at;

  /// A new child of `parent` that stands here.
  engine::Node& AddTo(engine::Node& parent, std::string name) const;
};

struct CameraRigLayout {
  float MoveSpeed;
  float RotateSpeed;
  /// By the name of a `match::CameraTargetPoint`.
  std::map<std::string, Viewpoint> AllPoint;
};

struct CameraLayout {
  static CameraLayout Load(const engine::Assets& assets);

  std::array<CameraRigLayout, 2> SourceCam;
  Viewpoint LineupPoint;
  Viewpoint LandPoint;
  Viewpoint ZoomPoint;
  /// From the ball's mark.
  Viewpoint ReplayPoint;
};

}  // namespace screens
