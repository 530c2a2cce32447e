/// The camera of line-ups and celebrations. Its own node is the pivot that the lens stands around.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "match/view/arena_view.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace screens {

struct CameraLayout;

class CutSceneCamera final : public engine::Component, public match::CutSceneCameraView {
 public:
  /// Switched off. `net` is hidden during a shot that would have to look through it.
  static CutSceneCamera& Create(engine::Node& parent, const CameraLayout& layout, engine::Node& net);

  void SetCameraActive(bool active) override { SetActive(active); }
  engine::Vec3 CameraPosition() const override;

  /// Tracks along the side, from its second player to its fifth.
  void TeamStartLineup(match::TeamHandler& team) override;
  void StopLineup() override { lineup_.Kill(); }
  void Land(engine::Node& target) override;
  void Zoom(engine::Node& target, float focal_length);
  /// Slides the pivot sideways, a fifth of the way from the first player to the last.
  void MoveToLastPlayer(const engine::Node& first_player, const engine::Node& last_player);

  void PlayAce() override;
  void PlayBomob() override;
  void PlayMonster() override;
  void PlayCriticalSound() override;

  engine::AudioSource* audioSource = nullptr;
  engine::Ref<engine::Node> Target;
  engine::Node* ZoomPoint = nullptr;
  engine::Node* LandPoint = nullptr;
  engine::Node* LineupPoint = nullptr;
  engine::Camera* cam = nullptr;
  std::string Ace = "Ace";
  std::string Bomob = "Bomb";
  std::string Monster = "Monster";

 protected:
  void OnDisable() override;

 private:
  void BeginShot(engine::Node& target, const engine::Node& placement, float focal_length);
  void CloseUp(engine::Node& target, const engine::Node& placement, float focal_length);
  engine::Task Dolly();
  engine::Task Pan();
  engine::Task Slide(float direction, int steps);

  engine::Ref<engine::Node> net_;
  engine::TaskHandle motion_;
  engine::Tween lineup_;
};

}  // namespace screens
