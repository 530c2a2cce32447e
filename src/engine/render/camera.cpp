/*
 * Picks the main camera and turns a camera's lens and placement into matrices. Cameras outside a
 * stage move to the back of a shared list when enabled and stay listed when switched off, so
 * `Main()` searches from the back and skips those not running. The view matrix starts from the
 * subject's space, and depth grows along positive z.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kHalfSensorHeight = 12;
constexpr float kSmallestDepth = 1e-4f;

/// In the order they were last switched on.
std::vector<Ref<Camera>> scene_cameras;

}  // namespace

Camera* Camera::Main() {
  const auto main = std::find_if(scene_cameras.rbegin(), scene_cameras.rend(),
                                 [](const Camera* camera) { return camera && camera->IsRunning(); });
  return main == scene_cameras.rend() ? nullptr : main->get();
}

void Camera::OnEnable() {
  std::erase_if(scene_cameras, [this](const Camera* camera) { return !camera || camera == this; });
  if (!node().GetInParent<Stage>()) scene_cameras.emplace_back(this);
}

float Camera::FieldOfView() const { return glm::degrees(2 * std::atan(kHalfSensorHeight / focal_length)); }

void Camera::SetFieldOfView(float degrees) {
  // For 90 degrees this is 12 / tan(45 degrees) = 12 mm; the angle must lie between 0 and 180.
  focal_length = kHalfSensorHeight / std::tan(glm::radians(degrees) / 2);
}

float Camera::Aspect() const { return world().screen().Aspect(); }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 clip = ProjectionMatrix(Aspect()) * ViewMatrix() * Vec4(point, 1);
  const float depth = std::abs(clip.w) < kSmallestDepth ? kSmallestDepth : clip.w;
  // The depth returned is the unclamped one. Behind the camera x and y come out mirrored, so a
  // caller must check z before using them.
  return {Vec2(clip) / depth * world().screen().CanvasSize() / 2.0f, clip.w};
}

const Node& Camera::Subject() const {
  const Stage* stage = node().GetInParent<Stage>();
  return stage ? stage->node() : world().root();
}

Mat4 Camera::ViewMatrix() const {
  Mat4 placement(1);
  const Node* subject = &Subject();
  for (const Node* at = &node(); at != subject; at = at->Parent()) placement = at->LocalMatrix() * placement;
  // A scaled rig moves the camera, but must not stretch what it sees.
  for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);
  return glm::inverse(placement);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float zoom = focal_length / kHalfSensorHeight;
  const float range = far_plane - near_plane;
  // Each `Vec4` is a column. A `lens_shift.y` of 0.25 lowers the scene by 0.5 in the range -1 to
  // 1, a quarter of the picture's height.
  return {Vec4(zoom / aspect, 0, 0, 0), Vec4(0, zoom, 0, 0),
          Vec4(-2.0f * lens_shift, (far_plane + near_plane) / range, 1),
          Vec4(0, 0, -2 * far_plane * near_plane / range, 0)};
}

}  // namespace engine
