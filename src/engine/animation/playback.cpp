/*
 * Runs a stack of playing states: the last layer is the current one and fades in over those before
 * it. Advance lets waiting parameters switch the state, then walks from event to event while Pass
 * moves clocks and fades. Start may be called by an event handler in mid-walk and may drop older
 * layers, so no reference to a layer may be used after it.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kMaxLayers = 4;
constexpr float kFollowUpFade = 0.15f;
/// Ends a frame in which handlers keep restarting a state whose first event is at its very start.
constexpr int kMaxStopsInAFrame = 256;

}  // namespace

void Playback::Start(const AnimationState& state, float normalized_time, float fade_seconds) {
  if (fade_seconds <= 0) layers_.clear();
  if (layers_.size() == kMaxLayers) layers_.erase(layers_.begin());
  Layer layer{.state = &state, .time = std::clamp(normalized_time, 0.0f, 1.0f) * state.length};
  // Relies on events sorted by time. One exactly at the starting point is still raised.
  while (layer.next_event < state.events.size() && state.events[layer.next_event].time < layer.time) {
    ++layer.next_event;
  }
  if (!layers_.empty()) {
    layer.weight = 0;
    layer.fade_rate = 1 / fade_seconds;
  }
  layers_.push_back(layer);
  ++revision_;
}

void Playback::SetFlag(const std::string& name, bool value) {
  if (value) {
    flags_.insert(name);
  } else {
    flags_.erase(name);
  }
}

void Playback::Advance(float seconds, const EventHandler& on_event) {
  if (layers_.empty()) return;
  FollowParameters();
  for (int stop = 0; stop < kMaxStopsInAFrame && seconds > 0 && speed > 0; ++stop) {
    const AnimationState& current = *state();
    const size_t event = layers_.back().next_event;
    const bool has_event = event < current.events.size();
    const float stop_time = has_event ? current.events[event].time : current.length;
    const float wait = (stop_time - time()) / (speed * current.speed);
    // Negated so that NaN ends the loop too, as 0 / 0 gives for a state of speed 0 already at its
    // stop.
    if (!(wait <= seconds)) break;
    Pass(wait * speed);
    seconds -= wait;
    layers_.back().time = stop_time;
    if (has_event) {
      // Counted before the call, since the handler may start another state and so change which
      // layer is last.
      ++layers_.back().next_event;
      on_event(current.events[event]);
    } else if (!Restart()) {
      break;
    }
  }
  if (seconds > 0 && speed > 0) Pass(seconds * speed);
}

void Playback::FollowParameters() {
  for (const auto& [parameter, target] : state()->when) {
    // The first match wins. A trigger is used up by it, while a flag stays set.
    if (triggers_.erase(parameter) > 0 || Flag(parameter)) return Start(*target, 0, kFollowUpFade);
  }
}

/// At the clip's end: loops or goes on to the next state. False when the last pose is held instead.
bool Playback::Restart() {
  Layer& layer = layers_.back();
  if (layer.state->loop) {
    layer.time = 0;
    layer.next_event = 0;
    return true;
  }
  if (layer.state->next == nullptr) return false;
  Start(*layer.state->next, 0, kFollowUpFade);
  return true;
}

void Playback::Pass(float animator_seconds) {
  for (Layer& layer : layers_) {
    const float time = layer.time + animator_seconds * layer.state->speed;
    // The last layer is held at its end instead, because Restart must rewind its events as well.
    const bool wraps = layer.state->loop && &layer != &layers_.back();
    layer.time = wraps ? std::fmod(time, layer.state->length) : std::min(time, layer.state->length);
    layer.weight = std::min(1.0f, layer.weight + animator_seconds * layer.fade_rate);
  }
  if (layers_.back().weight == 1) layers_.erase(layers_.begin(), layers_.end() - 1);
  ++revision_;
}

}  // namespace engine
