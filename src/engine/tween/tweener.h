/// The timeline behind a tween handle, and the list of those the world is playing.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
  struct Entry {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Tracked> target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  /// Reads the start value and returns what sets the value for a progress. A sequence has none.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::vector<Entry> entries;
  float last_append = 0;
  Action on_start, on_update, on_complete;

  float elapsed = -1;
  int loop = 0;
  bool unscaled = false;
  bool paused = false;
  bool nested = false;
  bool started = false;
  bool completed = false;
  bool killed = false;

  /// Delay and loops included; infinite when endless.
  float Length() const;
  bool Active() const { return !killed && !completed && target; }
  /// Moves to `time` seconds after its start; before the start when negative.
  void Seek(float time);

 private:
  void Show(float local_time, bool backwards);
  void EnterLoop(int next_loop);
};

class Tweener {
 public:
  Tween Add(TweenState state);
  void Advance(float game_seconds, float real_seconds);
  std::vector<Tween> Of(const Tracked& target) const;

 private:
  std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace engine
