/// What the match asks of the cameras, the crowd and the hall; every default does nothing.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Node;
}

namespace match {

class TeamHandler;

enum class CameraTargetPoint {
  TeamASrv,
  TeamBSrv,
  TeamBCourt,
  SPKLeft,
  SPKRight,
  SPKCenter,
  TeamACourt,
  EndSet
};

/// One gameplay camera rig.
class GamePlayCameraView {
 public:
  virtual ~GamePlayCameraView() = default;

  virtual void SetCameraActive(bool /*active*/) {}
  virtual void StartMove(CameraTargetPoint /*point*/) {}
  virtual void SyncTransform(CameraTargetPoint /*point*/) {}
  virtual void Shake() {}
};

class CutSceneCameraView {
 public:
  virtual ~CutSceneCameraView() = default;

  virtual void SetCameraActive(bool /*active*/) {}
  /// Frames the player who decided the point.
  virtual void Land(engine::Node& /*target*/) {}
  /// Where the lens is in the world: players nearer to it than the framed one are hidden.
  virtual engine::Vec3 CameraPosition() const { return engine::Vec3{0}; }
  virtual void TeamStartLineup(TeamHandler& /*team*/) {}
  virtual void StopLineup() {}

  virtual void PlayAce() {}
  virtual void PlayBomob() {}
  virtual void PlayMonster() {}
  virtual void PlayCriticalSound() {}
};

/// The camera of the line-call replay.
class ReplayCameraView {
 public:
  virtual ~ReplayCameraView() = default;

  virtual void SetCameraActive(bool /*active*/) {}
  /// Moves the rig to the ball's mark on the floor.
  virtual void PlaceAt(engine::Vec3 /*mark*/) {}
};

class CrowdView {
 public:
  virtual ~CrowdView() = default;

  virtual void Init() {}
  virtual void Exsited() {}
};

/// The net's states for a ball struck at z > 2, between -2 and 2, and at z < -2.
inline constexpr std::array<std::string_view, 3> kNetShakes{"Net|Left", "Net|Center", "Net|Right"};

class SceneryView {
 public:
  virtual ~SceneryView() = default;

  /// `state` is one of `kNetShakes`.
  virtual void PlayNetAnimation(std::string_view /*state*/) {}
  /// The gameplay camera has changed.
  virtual void RetargetBillboards() {}
};

}  // namespace match
