/*
 * Turns a model's states file into AnimationState objects that point straight at clip tracks and
 * at each other, so playing them needs no lookup of nodes or successors by name. Load gathers the
 * text and the models that lend clips, and caches the set under the model's key; the constructor
 * then creates the states in one pass and links them in a second. The pointers hold because the
 * set keeps the models alive, stores its states in a map and cannot be copied.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {
namespace {

using nlohmann::json;

/// A clip of a single pose still takes some time, so that looping it makes progress.
constexpr float kShortestClip = 1.0f / 30;

// Needs state.length, so AddState must have run: an event at 1.4 s in a clip of 1.2 s is moved to
// 1.2 s. A missing time or name throws.
void ReadEvents(const json& source, AnimationState& state) {
  for (const json& event : source.value("events", json::array())) {
    state.events.push_back({std::clamp(event.at("time").get<float>(), 0.0f, state.length),
                            event.at("name").get<std::string>(), event.value("value", 0)});
  }
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ReadCurves(const json& source, AnimationState& state) {
  // Kept in a local because items() only refers to the value it walks over.
  const json curves = source.value("curves", json::object());
  for (const auto& [name, keys] : curves.items()) {
    // A curve gets its entry with its first key, so an empty list creates no curve; Curve relies
    // on at least one key, and on rising times.
    for (const json& key : keys)
      state.curves[name].emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
  }
}

std::vector<std::string> ClipSources(std::string_view states_json) {
  // Malformed text yields no sources here instead of an exception; the constructor parses it again
  // and reports the fault with the model's key.
  const json file = json::parse(states_json, nullptr, false);
  return file.is_object() ? file.value("clips", std::vector<std::string>()) : std::vector<std::string>();
}

}  // namespace

float AnimationState::Curve(std::string_view curve, float seconds) const {
  const auto found = curves.find(curve);
  if (found == curves.end()) return 0;
  const std::vector<Vec2>& keys = found->second;
  // Takes the first key strictly after the time, so the divisor below is above zero. With keys (0,
  // 0) and (1, 10), 0.25 s gives 2.5; outside the keys the nearest end value holds.
  const auto after = std::find_if(keys.begin(), keys.end(), [&](Vec2 key) { return key.x > seconds; });
  if (after == keys.begin()) return after->y;
  const Vec2 before = *std::prev(after);
  if (after == keys.end()) return before.y;
  return glm::mix(before.y, after->y, (seconds - before.x) / (after->x - before.x));
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(Assets& assets, const ModelPtr& model) {
  return assets.Cached<const AnimationSet>(model->key, [&] {
    const std::optional<std::string> path = assets.Locate(AssetKind::AnimationStates, model->key);
    const std::string states = path ? ReadFile(*path) : "";
    std::vector<ModelPtr> sources;
    for (const std::string& key : ClipSources(states)) {
      if (ModelPtr source = FindModel(assets, key)) sources.push_back(std::move(source));
    }
    return std::make_shared<AnimationSet>(model, states, std::move(sources));
  });
}

AnimationSet::AnimationSet(ModelPtr model, std::string_view states_json, std::vector<ModelPtr> clip_sources)
    : model_(std::move(model)), clip_sources_(std::move(clip_sources)) {
  if (states_json.empty()) {
    // No default is set on this path, so an animator on such a set plays nothing until told to.
    for (const Clip& clip : model_->clips) AddState(clip.name, clip);
    return;
  }
  try {
    ReadStates(states_json);
  } catch (const std::exception& fault) {
    throw std::runtime_error("The animation states of " + model_->key + " cannot be read: " + fault.what());
  }
}

const AnimationState* AnimationSet::Find(std::string_view name) const {
  const auto found = states_.find(name);
  return found == states_.end() ? nullptr : &found->second;
}

bool AnimationSet::Animates(int node) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& entry) {
    return entry.second.tracks[static_cast<size_t>(node)] != nullptr;
  });
}

void AnimationSet::ReadStates(std::string_view states_json) {
  const json file = json::parse(states_json);
  for (const auto& [name, source] : file.at("states").items()) {
    AnimationState& state = AddState(name, ClipNamed(source.value("clip", name)));
    state.loop = source.value("loop", false);
    state.speed = source.value("speed", 1.0f);
    ReadEvents(source, state);
    ReadCurves(source, state);
  }
  const auto linked = [this](const json& name) -> const AnimationState* {
    if (name.is_null()) return nullptr;
    const AnimationState* state = Find(name.get<std::string>());
    if (state == nullptr) throw std::runtime_error("no state " + name.dump());
    return state;
  };
  // Runs after all states exist, since a state may name one that comes later in the file.
  for (const auto& [name, source] : file.at("states").items()) {
    AnimationState& state = states_.at(name);
    state.next = linked(source.value("next", json()));
    const json when = source.value("when", json::object());
    for (const auto& [parameter, target] : when.items()) state.when[parameter] = linked(target);
  }
  default_ = linked(file.value("default", json()));
}

AnimationState& AnimationSet::AddState(const std::string& name, const Clip& clip) {
  AnimationState& state = states_[name];
  state.name = name;
  state.length = std::max(clip.length, kShortestClip);
  state.tracks.assign(model_->nodes.size(), nullptr);
  // The clip may come from another model, so tracks are matched by node name, and those for nodes
  // this model lacks are dropped.
  for (const NodeTracks& tracks : clip.nodes) {
    const int node = model_->FindNode(tracks.node);
    if (node >= 0) state.tracks[static_cast<size_t>(node)] = &tracks;
  }
  return state;
}

const Clip& AnimationSet::ClipNamed(const std::string& name) const {
  if (const Clip* own = model_->FindClip(name)) return *own;
  for (const ModelPtr& source : clip_sources_) {
    if (const Clip* clip = source->FindClip(name)) return *clip;
  }
  throw std::runtime_error("no clip " + name);
}

}  // namespace engine
