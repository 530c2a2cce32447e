/*
 * Draws the camera's view over the node's rectangle, or nothing without a camera.
 */
#include "engine/ui/graphics/view3d.h"

#include "engine/ui/graphics/painter.h"

namespace ui {

void View3D::Draw(const Painter& painter) const {
  if (camera_) painter.DrawView(*camera_, node().LocalBounds(), color);
}

}  // namespace ui
