/// The clock of an animator: which states play, how far they are, and which events fall due.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_set.h"

namespace engine {

class Playback {
 public:
  /// A playing state. Each layer is blended over the ones before it; only the last raises events.
  struct Layer {
    const AnimationState* state = nullptr;
    float time = 0;  ///< Seconds of the clip.
    float weight = 1;
    float fade_rate = 0;
    size_t next_event = 0;
  };
  using EventHandler = std::function<void(const AnimationEvent&)>;

  void Start(const AnimationState& state, float normalized_time, float fade_seconds);

  /// Stops at each event on the way, so that the handler sees the pose of that moment. If the handler
  /// starts another state, that one gets the rest of the time: the outcome is the same at any frame rate.
  void Advance(float seconds, const EventHandler& on_event);

  void SetTrigger(std::string name) { triggers_.insert(std::move(name)); }
  void SetFlag(const std::string& name, bool value);
  bool Flag(std::string_view name) const { return flags_.contains(name); }

  const std::vector<Layer>& layers() const { return layers_; }
  const AnimationState* state() const { return layers_.empty() ? nullptr : layers_.back().state; }
  float time() const { return layers_.empty() ? 0 : layers_.back().time; }
  /// Changes whenever the pose may have.
  uint64_t revision() const { return revision_; }

  float speed = 1;

 private:
  void FollowParameters();
  void Pass(float animator_seconds);
  bool Restart();

  std::vector<Layer> layers_;
  std::set<std::string, std::less<>> flags_;
  std::set<std::string, std::less<>> triggers_;
  uint64_t revision_ = 1;
};

}  // namespace engine
