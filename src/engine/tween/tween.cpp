/*
 * Implements the handle through which a tween is set up and steered. Copies of a handle share one
 * `TweenState`, so a change through one shows in all, and the setters return a copy for chaining.
 * A sequence keeps its entries with their start times, while `duration` and `last_append` tell
 * where the next one goes.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweener.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state_) return *this;
  state_->loops = count == 0 ? 1 : count;
  state_->loop_type = type;
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (state_) state_->unscaled = unscaled;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (state_) state_->on_start = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (state_) state_->on_update = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (state_) state_->on_complete = std::move(callback);
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  // After appending A of 2 seconds and B of 1, `last_append` is 2, so a joined C starts with B.
  if (state_) state_->last_append = state_->duration;
  return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return Insert(state_ ? state_->last_append : 0, tween); }

Tween Tween::Insert(float at_seconds, const Tween& tween) const {
  if (!state_ || !tween.state_) return *this;
  tween.state_->nested = true;
  state_->entries.push_back({at_seconds, tween.state_});
  // An endless entry would leave the sequence without a length to measure time against.
  constexpr float kEndless = 1e6f;
  // A shorter entry never shrinks the sequence.
  state_->duration = std::max(state_->duration, at_seconds + std::min(tween.state_->Length(), kEndless));
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (!state_) return *this;
  // Something joined after an interval starts together with the interval, not after it.
  state_->last_append = state_->duration;
  state_->duration += std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::AppendCallback(Action callback) const {
  if (!state_) return *this;
  // The callback becomes an entry of its own that does nothing but complete.
  auto call = std::make_shared<TweenState>();
  call->target = state_->target;
  call->on_complete = std::move(callback);
  return Append(Tween(call));
}

void Tween::Pause() const {
  if (state_) state_->paused = true;
}

void Tween::Play() const {
  if (state_) state_->paused = false;
}

void Tween::Rewind() const {
  Pause();
  if (IsActive()) state_->Seek(-1);
}

void Tween::Kill() const {
  if (state_) state_->killed = true;
}

void Tween::Complete() const {
  if (!IsActive()) return;
  // This copy keeps the state alive should a callback destroy the handle during `Seek`.
  const std::shared_ptr<TweenState> state = state_;
  std::isinf(state->Length()) ? Kill() : state->Seek(state->Length());
}

bool Tween::IsActive() const { return state_ && state_->Active(); }

bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }

Wait Finished(Tween tween) {
  // The wait owns its handle. An empty tween counts as inactive, so it meets the condition at
  // once.
  return Until([tween = std::move(tween)] { return !tween.IsActive(); });
}

}  // namespace engine
