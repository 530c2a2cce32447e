/*
 * Plays a model's states on a scene node: requests to play and the frame's Animate move a
 * playback, and the pose built over it tells where the bones are. Sockets and driven nodes are
 * moved on entering a state and in each Animate, mounts only when PlaceMounts is called or a new
 * one is added. Followers hold their nodes by Ref, and one whose node has gone is skipped.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kLookingBone = "Head";

}  // namespace

// The pose is built from playback_, which therefore has to stay declared before pose_.
Animator::Animator(std::shared_ptr<const AnimationSet> states)
    : states_(std::move(states)), pose_(states_->model(), playback_) {
  if (const AnimationState* first = states_->DefaultState()) playback_.Start(*first, 0, 0);
}

void Animator::Play(std::string_view state) {
  if (!playback_.state() || state != CurrentState() || !playback_.state()->loop) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalized_time) {
  Enter(state, normalized_time, IsRunning() ? smoothing_ : 0);
}

// With a current state of 1.2 s at speed 2, CurrentLength is 0.6 s, so a duration of 0.5 fades for
// 0.3 s; with nothing playing the fade is 0.
void Animator::CrossFade(std::string_view state, float normalized_duration) {
  Enter(state, 0, normalized_duration * CurrentLength());
}

void Animator::Enter(std::string_view state, float normalized_time, float fade_seconds) {
  const AnimationState* found = states_->Find(state);
  if (!found) return LogWarning("{} has no animation state {}", model().key, state);
  playback_.Start(*found, normalized_time, fade_seconds);
  MoveNodes();
}

float Animator::GetFloat(std::string_view curve) const {
  return playback_.state() ? playback_.state()->Curve(curve, playback_.time()) : 0;
}

std::string_view Animator::CurrentState() const {
  return playback_.state() ? playback_.state()->name : std::string_view();
}

float Animator::CurrentLength() const {
  return playback_.state() ? playback_.state()->length / playback_.state()->speed : 0;
}

float Animator::NormalizedTime() const {
  return playback_.state() ? playback_.time() / playback_.state()->length : 0;
}

void Animator::SetLookAt(float weight, Vec3 point) {
  // Animate makes no LookAt call at weight 0, so the pose is told here, once, with bone -1 in
  // place of the head.
  if (weight == 0 && look_weight_ != 0) pose_.LookAt(-1, 0, point);
  look_weight_ = weight;
  look_point_ = point;
}

Vec3 Animator::BonePosition(std::string_view bone) {
  return node().TransformPoint(pose_.Matrix(BoneIndex(bone))[3]);
}

Node& Animator::Socket(std::string_view bone) {
  const int index = BoneIndex(bone);
  // Undoes the bone's rest rotation but not its position, so the node stands at the bone; Mount
  // undoes the whole rest matrix.
  return Follow(sockets_, index, "", glm::inverse(glm::mat3(model().nodes[index].rest_matrix)));
}

Node& Animator::Mount(std::string_view bone) {
  const int index = BoneIndex(bone);
  return Follow(mounts_, index, "Mount", glm::inverse(model().nodes[index].rest_matrix));
}

void Animator::Drive(int model_node, Node& target) {
  driven_.push_back({model_node, &target});
  pose_.Local(model_node).ApplyTo(target);
}

void Animator::Animate() {
  playback_.Advance(world().DeltaTime(), [this](const AnimationEvent& event) {
    // Nodes move before the event is raised, so that a listener finds the sockets up to date.
    MoveNodes();
    OnEvent.Raise(event);
  });
  if (look_weight_ > 0) {
    pose_.LookAt(model().FindNode(kLookingBone), look_weight_, node().InverseTransformPoint(look_point_));
  }
  MoveNodes();
}

int Animator::BoneIndex(std::string_view bone) const {
  const int index = model().FindNode(bone);
  if (index < 0) throw std::invalid_argument(fmt::format("{} has no bone {}", model().key, bone));
  return index;
}

Node& Animator::Follow(std::vector<Follower>& followers, int bone, const std::string& suffix,
                       const Mat4& offset) {
  for (const Follower& follower : followers) {
    if (follower.bone == bone && follower.node) return *follower.node;
  }
  followers.push_back({bone, &node().AddChild(model().nodes[bone].name + suffix), offset});
  // Placed at once, so that the caller gets a node already at its bone and not one that waits for
  // the next frame.
  Place(followers);
  return *followers.back().node;
}

void Animator::Place(const std::vector<Follower>& followers) {
  for (const auto& [bone, follower, offset] : followers) {
    if (follower && follower->ActiveSelf())
      LocalPose::FromMatrix(pose_.Matrix(bone) * offset).ApplyTo(*follower);
  }
}

void Animator::MoveNodes() {
  Place(sockets_);
  for (const Follower& driven : driven_) {
    if (driven.node) pose_.Local(driven.bone).ApplyTo(*driven.node);
  }
}

}  // namespace engine
