/*
 * Turns passing time into tween values and callbacks. Each frame Advance moves the playing
 * timelines through Seek, which picks the loop and has Show set the value or seek a sequence's
 * entries in turn. The list shares each state with the handles given out, and drops it once it is
 * finished, killed, nested or without its target.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

// Lengths and clocks are sums of floats, and must still meet.
constexpr float kEndSlack = 1e-5f;

}  // namespace

float TweenState::Length() const {
  return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
  const bool done = time >= Length() - kEndSlack;
  // An early time stops at -1, the value of a fresh tween, so seeking one that has not begun
  // changes nothing and returns below.
  time = done ? Length() : time < delay ? std::clamp(time, -1.0f, delay) : time;
  const bool backwards = time < elapsed;
  const bool was_waiting = elapsed < delay;
  if (killed || !target || (time == elapsed && done == completed)) return;
  elapsed = time;
  if (!done) completed = false;
  if (time < delay) {
    if (started && !was_waiting) Show(-1, true);
    loop = 0;
    return;
  }
  if (!std::exchange(started, true)) {
    if (begin) apply = begin();
    Call(on_start);
  }
  const float running = time - delay;
  // With delay 1, duration 2 and Yoyo, time 4.5 runs 3.5 seconds: loop 1, local 1.5, shown at 0.5
  // on the way back.
  EnterLoop(done ? loops - 1 : duration > 0 ? static_cast<int>(running / duration) : 0);
  const float local = done ? duration : running - static_cast<float>(loop) * duration;
  const bool returning = loop_type == LoopType::Yoyo && loop % 2 == 1;
  Show(returning ? duration - local : local, returning != backwards);
  if (!killed && target) Call(on_update);
  if (done && !killed && target && !std::exchange(completed, true)) Call(on_complete);
}

// A sequence finishes the loop it leaves, so that no callback is lost in a long frame.
void TweenState::EnterLoop(int next_loop) {
  if (next_loop > loop && !apply) {
    const bool returning = loop_type == LoopType::Yoyo && loop % 2 == 1;
    Show(returning ? 0 : duration, returning);
    if (loop_type != LoopType::Yoyo) Show(-1, true);
  }
  loop = next_loop;
}

void TweenState::Show(float local_time, bool backwards) {
  if (apply && !killed && target) {
    const float progress = local_time < 0 ? 0 : duration > 0 ? Eased(ease, local_time / duration) : 1;
    apply(progress + (loop_type == LoopType::Incremental && local_time >= 0 ? static_cast<float>(loop) : 0));
  }
  for (std::size_t i = 0; i < entries.size() && !killed && target; ++i) {
    // A callback may change the entries, so a copy keeps this one alive. Going backwards, the
    // earliest entry has the last word on a shared value.
    const Entry entry = entries[backwards ? entries.size() - 1 - i : i];
    entry.tween->Seek(local_time - entry.start);
  }
}

Tween Tweener::Add(TweenState state) {
  return Tween(playing_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void Tweener::Advance(float game_seconds, float real_seconds) {
  // Callbacks may add tweens: the index survives a reallocation, and the fixed count leaves
  // newcomers for the next frame.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    TweenState& tween = *playing_[i];
    if (tween.nested || tween.paused || !tween.Active()) continue;
    const float step = tween.unscaled ? real_seconds : game_seconds;
    // A fresh tween stands at -1 but steps from 0, or it would wait a second too long.
    Protect([&] { tween.Seek(std::max(tween.elapsed, 0.0f) + step); });
  }
  std::erase_if(playing_, [](const auto& tween) { return tween->nested || !tween->Active(); });
}

std::vector<Tween> Tweener::Of(const Tracked& target) const {
  std::vector<Tween> found;
  for (const auto& tween : playing_) {
    if (!tween->nested && tween->Active() && tween->target.get() == &target) found.emplace_back(tween);
  }
  return found;
}

}  // namespace engine
