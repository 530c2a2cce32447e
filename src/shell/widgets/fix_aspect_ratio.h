/// Keeps a camera's horizontal field of view at its configured value on a screen of any shape.
#pragma once

#include <cmath>

#include "engine/render/camera.h"

namespace screens {

/// The camera's field of view, as configured when it starts, is taken as the horizontal one; the vertical one
/// then follows the screen's shape.
class FixAspectRatio : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  float hFOV = 60;

 private:
  void Start() override {
    camera = node().Get<engine::Camera>();
    hFOV = camera->FieldOfView();
    // Also now, so that no frame is drawn before the first fixed step with the horizontal angle as the
    // vertical.
    Fit();
  }

  void FixedUpdate() override { Fit(); }

  void Fit() const {
    camera->SetFieldOfView(glm::degrees(2 * std::atan(std::tan(glm::radians(hFOV) / 2) / camera->Aspect())));
  }
};

/// Sets the camera's horizontal field of view and keeps it on every screen shape.
inline FixAspectRatio& KeepHorizontalView(engine::Camera& camera, float horizontal_degrees) {
  camera.SetFieldOfView(horizontal_degrees);
  return camera.node().Add<FixAspectRatio>();
}

}  // namespace screens
