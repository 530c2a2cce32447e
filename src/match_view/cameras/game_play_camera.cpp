/*
 * Eases the camera's pose and focal length towards their targets, a share of the remaining way
 * each frame. Move starts an approach that Update continues until the viewpoint is near, while
 * Sync jumps there at once. The focal length eases in every update, whether or not the camera is
 * moving.
 */
#include "match_view/cameras/game_play_camera.h"

#include "engine/scene/world.h"

namespace screens {
namespace {

constexpr float kFirstFocalLength = 25;
constexpr float kZoomSpeed = 2;
constexpr float kArrivalDistance = 0.2f;

/// The share of the remaining way that one frame covers; a long frame never overshoots.
float Share(float speed, float seconds) { return glm::clamp(speed * seconds, 0.0f, 1.0f); }

}  // namespace

void GamePlayCamera::Awake() {
  Publish(Instance);
  cam = node().Get<engine::Camera>();
}

void GamePlayCamera::Start() { cam->focal_length = kFirstFocalLength; }

void GamePlayCamera::Move(engine::Node& target_point) {
  target_point_ = &target_point;
  Ismove = true;
}

void GamePlayCamera::Sync(const engine::Node& target_point) {
  // Otherwise the next update would draw the camera back towards the viewpoint of an earlier Move.
  Ismove = false;
  node().SetPosition(target_point.Position());
  node().SetRotation(target_point.Rotation());
}

void GamePlayCamera::Update() {
  const float seconds = world().DeltaTime();
  if (Ismove && target_point_) Approach(*target_point_, seconds);
  // From 25 towards 24 at 1/60 second, the share is 1/30 and the result about 24.97.
  cam->focal_length = glm::mix(cam->focal_length, targetFocalLength, Share(kZoomSpeed, seconds));
}

void GamePlayCamera::Approach(const engine::Node& target, float seconds) {
  node().SetRotation(glm::slerp(node().Rotation(), target.Rotation(), Share(RotateSpeed, seconds)));
  node().SetPosition(glm::mix(node().Position(), target.Position(), Share(MoveSpeed, seconds)));
  // Easing only creeps closer, so being within 0.2 counts as arrival and ends the turn as well.
  Ismove = glm::distance(node().Position(), target.Position()) >= kArrivalDistance;
}

}  // namespace screens
