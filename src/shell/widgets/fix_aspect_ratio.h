/// Keeps a camera's horizontal field of view at its configured value on a screen of any shape.
#pragma once

#include <cmath>

#include "engine/render/camera.h"

namespace screens {

class FixAspectRatio : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  float hFOV = 60;

 private:
  void Start() override {
    camera = node().Get<engine::Camera>();
    hFOV = camera->FieldOfView();
  }

  void FixedUpdate() override {
    camera->SetFieldOfView(glm::degrees(2 * std::atan(std::tan(glm::radians(hFOV) / 2) / camera->Aspect())));
  }
};

}  // namespace screens
