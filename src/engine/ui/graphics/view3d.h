/// What a camera sees, as a picture inside a screen.
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {
class Camera;
}

namespace ui {

class View3D : public Graphic {
 public:
  /// The camera belongs to a node that lives at least as long as this view.
  void SetCamera(const engine::Camera* camera) { camera_ = camera; }
  void Draw(const Painter& painter) const override;

 private:
  const engine::Camera* camera_ = nullptr;
};

}  // namespace ui
