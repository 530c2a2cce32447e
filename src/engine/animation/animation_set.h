/// The named animation states of a model, with their clips bound to its nodes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"

namespace engine {

struct AnimationEvent {
  float time = 0;  ///< Seconds of the clip.
  std::string name;
  int value = 0;
};

struct AnimationState {
  template <typename T>
  using ByName = std::map<std::string, T, std::less<>>;

  std::string name;
  float length = 0;  ///< Seconds of the clip.
  float speed = 1;
  bool loop = false;
  const AnimationState* next = nullptr;
  std::vector<AnimationEvent> events;     ///< In order of time, none beyond the clip's end.
  ByName<std::vector<Vec2>> curves;       ///< Keys of seconds and value.
  ByName<const AnimationState*> when;     ///< The state to change to while a flag or trigger is set.
  std::vector<const NodeTracks*> tracks;  ///< For each node of the model; null where it rests.

  /// 0 for a curve that the state does not have.
  float Curve(std::string_view curve, float seconds) const;
};

class AnimationSet {
 public:
  using ModelPtr = std::shared_ptr<const Model>;

  /// The states in "<key>.states.json", bound once. Throws std::runtime_error for a bad file.
  static std::shared_ptr<const AnimationSet> Load(Assets& assets, const ModelPtr& model);

  /// Without a states file each clip of the model is a state. Throws std::runtime_error for a bad file.
  AnimationSet(ModelPtr model, std::string_view states_json, std::vector<ModelPtr> clip_sources = {});
  AnimationSet(const AnimationSet&) = delete;
  AnimationSet& operator=(const AnimationSet&) = delete;

  const Model& model() const { return *model_; }
  const AnimationState* Find(std::string_view name) const;
  const AnimationState* DefaultState() const { return default_; }
  bool Empty() const { return states_.empty(); }
  /// Whether any state moves the node.
  bool Animates(int node) const;

 private:
  void ReadStates(std::string_view states_json);
  AnimationState& AddState(const std::string& name, const Clip& clip);
  const Clip& ClipNamed(const std::string& name) const;

  ModelPtr model_;
  std::vector<ModelPtr> clip_sources_;
  AnimationState::ByName<AnimationState> states_;
  const AnimationState* default_ = nullptr;
};

}  // namespace engine
