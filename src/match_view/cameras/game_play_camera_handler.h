/// One gameplay camera rig: the camera, and the viewpoints that the rally sends it to.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "match/view/arena_view.h"

namespace screens {

class GamePlayCamera;
struct CameraRigLayout;

struct CameraTargetObject {
  match::CameraTargetPoint PointName;
  engine::Node* PointTransform;
};

class GamePlayCameraHandler final : public engine::Component, public match::GamePlayCameraView {
 public:
  /// Switched off, and standing at its serve viewpoint.
  static GamePlayCameraHandler& Create(engine::Node& parent, const CameraRigLayout& layout);

  void SetCameraActive(bool active) override { SetActive(active); }
  void StartMove(match::CameraTargetPoint point) override;
  void SyncTransform(match::CameraTargetPoint point) override;
  void Shake() override;

  screens::GamePlayCamera* GamePlayCamera = nullptr;
  std::vector<CameraTargetObject> AllPoint;
  float Srvfocal = 24;
  float ingamefocal = 28;

 protected:
  void Awake() override;

 private:
  /// Chooses the point's focal length, and returns its viewpoint if the rig has one.
  engine::Node* Focus(match::CameraTargetPoint point);
  void LookUpOnWideScreens();

  engine::Tween shake_;
};

}  // namespace screens
