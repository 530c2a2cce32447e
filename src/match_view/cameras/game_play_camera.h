/// The camera that a rally is watched through; it eases between viewpoints and focal lengths.
#pragma once

#include "engine/render/camera.h"

namespace screens {

/// It shares its node with an `engine::Camera`.
class GamePlayCamera final : public engine::Component {
 public:
  /// The one that was switched on last. `Instance->cam->WorldToScreenPoint` places widgets over the court.
  static inline GamePlayCamera* Instance = nullptr;

  void Move(engine::Node& target_point);
  /// Jumps there.
  void Sync(const engine::Node& target_point);

  float MoveSpeed = 1;
  float RotateSpeed = 1;
  bool Ismove = false;
  float targetFocalLength = 24;
  engine::Camera* cam = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  void Approach(const engine::Node& target, float seconds);

  engine::Ref<engine::Node> target_point_;
};

}  // namespace screens
