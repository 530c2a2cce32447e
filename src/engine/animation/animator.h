/// Plays the animation states of a model. Poses are worked out only when something asks for them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/animation/pose.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

/// It sits on the root of a model's instance and starts in the default state. While its node is switched
/// off it stands still, but can be told what to play.
class Animator final : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimationSet> states);

  /// Raised once each time the current state passes an event. A state that is being faded out is silent.
  Signal<const AnimationEvent&> OnEvent;

  // An unknown state is logged as a warning and changes nothing.
  /// From the start; a looping state that is already playing carries on.
  void Play(std::string_view state);
  void Play(std::string_view state, float normalized_time);
  /// The duration is a fraction of the length of the state being left.
  void CrossFade(std::string_view state, float normalized_duration);
  /// `Play` switches at once; for this long the limbs still swing over from the old pose instead of snapping.
  void SetPoseSmoothing(float seconds) { smoothing_ = seconds; }

  void SetSpeed(float speed) { playback_.speed = speed; }
  float Speed() const { return playback_.speed; }
  /// Parameters change the state where the states file says so, under "when".
  void SetTrigger(std::string name) { playback_.SetTrigger(std::move(name)); }
  void SetBool(const std::string& name, bool value) { playback_.SetFlag(name, value); }
  bool GetBool(std::string_view name) const { return playback_.Flag(name); }
  /// The current state's curve of that name; 0 when it has none.
  float GetFloat(std::string_view curve) const;

  bool HasState(std::string_view state) const { return states_->Find(state) != nullptr; }
  /// During a cross-fade, the state being entered. Empty before anything has played.
  std::string_view CurrentState() const;
  /// Seconds that the current state takes at speed 1.
  float CurrentLength() const;
  float NormalizedTime() const;

  /// Turns the bone "Head" towards a point in the world; weight 0 leaves it alone.
  void SetLookAt(float weight, Vec3 point);

  // These three throw std::invalid_argument for an unknown bone.
  /// Where a bone is in the world just now. It costs nothing until it is called.
  Vec3 BonePosition(std::string_view bone);
  /// A child node that stands at the bone and follows it every frame, drawn or not, with the model's axes
  /// when at rest. Each costs about a microsecond a frame while it is switched on.
  Node& Socket(std::string_view bone);
  /// A child node for things that are only seen: it follows the bone only when drawn. It is the model's own
  /// space when at rest, so a part modelled in place goes under it as it is.
  Node& Mount(std::string_view bone);

  /// Makes `target` take the animated local transform of a node of the model.
  void Drive(int model_node, Node& target);
  /// Brings the mounts up to date.
  void PlaceMounts() { Place(mounts_); }
  const Model& model() const { return states_->model(); }
  Pose& pose() { return pose_; }

 protected:
  void Animate() override;

 private:
  struct Follower {
    int bone;
    Ref<Node> node;
    Mat4 offset{1};
  };

  void Enter(std::string_view state, float normalized_time, float fade_seconds);
  int BoneIndex(std::string_view bone) const;
  Node& Follow(std::vector<Follower>& followers, int bone, const std::string& suffix, const Mat4& offset);
  void Place(const std::vector<Follower>& followers);
  void MoveNodes();

  std::shared_ptr<const AnimationSet> states_;
  Playback playback_;
  Pose pose_;
  std::vector<Follower> sockets_;
  std::vector<Follower> mounts_;
  std::vector<Follower> driven_;
  float smoothing_ = 0;
  float look_weight_ = 0;
  Vec3 look_point_{0};
};

}  // namespace engine
