/*
 * Films line-ups and close-ups by moving a pivot while the lens keeps its local place under it.
 * Both kinds of shot start in BeginShot, which ends earlier movement and poses the lens; the pivot
 * is then placed at the target and moved by a tween or a frame task. The net's visibility is
 * shared with the rest of the scene: a close-up sets it, and switching the rig off restores it.
 */
#include "match_view/cameras/cut_scene_camera.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match_view/cameras/camera_layout.h"

namespace screens {

using engine::Node;
using engine::Task;
using engine::Vec3;

namespace {

constexpr float kWideFocalLength = 14;
constexpr float kLineupPivotZ = -10;
constexpr float kLineupSeconds = 5;
constexpr int kLineupFirstPlayer = 1;
constexpr int kLineupLastPlayer = 4;

// Counted in frames while the speeds are per second: at 60 frames a second a move lasts 5 seconds,
// so the dolly covers 1 unit and the pan 10 degrees.
constexpr int kMotionFrames = 300;
constexpr float kDollySpeed = 0.2f;
constexpr float kPanDegreesASecond = -2;
constexpr float kSlideDivisor = 5;
/// A lens this near the net's plane has the net all across its picture.
constexpr float kNetClearance = 0.8f;

}  // namespace

CutSceneCamera& CutSceneCamera::Create(Node& parent, const CameraLayout& layout, Node& net) {
  Node& pivot = parent.AddChild("CutSceneCamera", false);
  auto& rig = pivot.Add<CutSceneCamera>();
  rig.cam = &pivot.AddChild("Lens").Add<engine::Camera>();
  rig.LineupPoint = &layout.LineupPoint.AddTo(pivot, "LineupPoint");
  rig.LandPoint = &layout.LandPoint.AddTo(pivot, "LandPoint");
  rig.ZoomPoint = &layout.ZoomPoint.AddTo(pivot, "ZoomPoint");
  // Beside the rig, because the critical sound begins just before the rig is switched on.
  rig.audioSource = &parent.AddChild("CutSceneSound").Add<engine::AudioSource>();
  // The clip that PlayCriticalSound starts; the other sounds pass their own name.
  rig.audioSource->SetClip("Critical");
  rig.net_ = &net;
  return rig;
}

// A close-up may have left the net hidden, and play would go on without it.
void CutSceneCamera::OnDisable() {
  if (net_) net_->SetActive(true);
}

Vec3 CutSceneCamera::CameraPosition() const { return cam->node().Position(); }

void CutSceneCamera::BeginShot(Node& target, const Node& placement, float focal_length) {
  SetActive(true);
  // The task and the tween both write to the pivot, so either one left running would pull the new
  // shot away from its place.
  motion_.Stop();
  lineup_.Kill();
  Target = &target;
  cam->focal_length = focal_length;
  cam->node().SetLocalPosition(placement.LocalPosition());
  cam->node().SetLocalRotation(placement.LocalRotation());
}

void CutSceneCamera::TeamStartLineup(match::TeamHandler& team) {
  // Comes first because it sets Target, whose position places the pivot below. The side needs
  // players at indices 1 and 4.
  BeginShot(team.PlayerCollection.at(kLineupFirstPlayer)->node(), *LineupPoint, kWideFocalLength);
  node().SetLocalScale(1);
  node().SetPosition({Target->Position().x, 0, kLineupPivotZ});
  node().SetRotation(engine::kNoRotation);
  const float last_x = team.PlayerCollection.at(kLineupLastPlayer)->node().Position().x;
  lineup_ = engine::tween::LocalMoveX(node(), last_x, kLineupSeconds).SetEase(engine::Ease::Linear);
}

void CutSceneCamera::Land(Node& target) { CloseUp(target, *LandPoint, kWideFocalLength); }

void CutSceneCamera::Zoom(Node& target, float focal_length) { CloseUp(target, *ZoomPoint, focal_length); }

void CutSceneCamera::CloseUp(Node& target, const Node& placement, float focal_length) {
  BeginShot(target, placement, focal_length);
  // With the target's scale, place and turn, the pivot makes the lens offset relative to the
  // target: 2 units away at scale 1 becomes 3 at scale 1.5. This must precede the net check, which
  // reads the resulting world position.
  node().SetLocalScale(target.Scale());
  node().SetPosition(target.Position());
  node().SetRotation(target.Rotation());
  // The net's plane is x = 0, and the sign makes the target's side positive. For a target at x =
  // -4, a lens at -1.5 gives 1.5 and the net stays; a lens at 0.5 gives -0.5 and the net is
  // hidden.
  const float lens_from_net = CameraPosition().x * std::copysign(1.0f, target.Position().x);
  if (net_) net_->SetActive(lens_from_net > kNetClearance);
  motion_ = StartTask(world().cosmetic_random().Range(0, 2) == 0 ? Dolly() : Pan());
}

Task CutSceneCamera::Dolly() {
  for (int frame = 0; frame < kMotionFrames; ++frame) {
    node().SetPosition(node().Position() - node().Forward() * kDollySpeed * world().DeltaTime());
    co_await engine::NextFrame();
  }
}

Task CutSceneCamera::Pan() {
  for (int frame = 0; frame < kMotionFrames; ++frame) {
    // Multiplying from the left turns the pivot about the world's vertical axis, even when the
    // target it copied is tilted.
    node().SetRotation(engine::FromEuler({0, kPanDegreesASecond * world().DeltaTime(), 0}) *
                       node().Rotation());
    co_await engine::NextFrame();
  }
}

void CutSceneCamera::MoveToLastPlayer(const Node& first_player, const Node& last_player) {
  const float distance = last_player.Position().x - first_player.Position().x;
  const float frame = world().RealDeltaTime();
  // A frame of no length would make the step count below a division by zero.
  if (frame <= 0) return;
  motion_.Stop();
  // Slide moves one unit per real second, so the frame length cancels out: 6 units at 1/60 second
  // give about 72 steps of 1/60, or 1.2 units. The count is fixed here, so later changes in frame
  // rate alter the distance.
  const int steps = static_cast<int>(std::abs(distance) / (frame * kSlideDivisor));
  motion_ = StartTask(Slide(std::copysign(1.0f, distance), steps));
}

Task CutSceneCamera::Slide(float direction, int steps) {
  for (int step = 0; step < steps; ++step) {
    node().SetPosition(node().Position() + node().Right() * direction * world().RealDeltaTime());
    co_await engine::NextFrame();
  }
}

void CutSceneCamera::PlayAce() { audioSource->PlayOneShot(Ace); }

void CutSceneCamera::PlayBomob() { audioSource->PlayOneShot(Bomob); }

void CutSceneCamera::PlayMonster() { audioSource->PlayOneShot(Monster); }

void CutSceneCamera::PlayCriticalSound() { audioSource->Play(); }

}  // namespace screens
