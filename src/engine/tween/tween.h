/// Values that change over time, alone or arranged in sequences. A tween ends with its target.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
struct TweenState;

enum class LoopType {
  Restart,
  Yoyo,
  /// Each loop goes on from where the last one ended.
  Incremental,
};
inline constexpr int kForever = -1;

/// A handle; an empty one ignores every call. A tween starts at the next tween step, reads its start value
/// when its delay is over, and by default runs once on the game clock with `Ease::OutQuad`.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on real time, so also while the game is paused. Inside a sequence, the sequence's clock holds.
  Tween Unscaled(bool unscaled = true) const;
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  // Sequences only. Set a tween's delay and loops before adding it.
  Tween Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float at_seconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;

  void Pause() const;
  void Play() const;
  /// Puts back the start values and pauses.
  void Rewind() const;
  /// Stops where it is, without its completion callback.
  void Kill() const;
  /// Jumps to its end, callbacks included; an endless tween is killed.
  void Complete() const;
  /// Neither finished nor killed.
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  std::shared_ptr<TweenState> state_;
};

Wait Finished(Tween tween);

namespace tween {

Tween Sequence(const Tracked& owner);
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);
/// From whatever `get` reads when the tween begins.
Tween To(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
         float seconds);

Tween Move(Node& node, Vec3 world_position, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween AnchoredMove(Node& node, Vec2 position, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
/// To these Euler angles the short way round; a half turn goes the way its sign says.
Tween Rotate(Node& node, Vec3 world_degrees, float seconds);
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
/// By these angles, whole turns included.
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
Tween Width(Node& node, float width, float seconds);
/// Fades a UI node with everything in it.
Tween Opacity(Node& node, float opacity, float seconds);
/// Swings out by `punch` and settles back; `vibrato` is swings a second, `elasticity` how far it swings back.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Trembles less and less, and ends where it began.
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10);

/// Every tween and sequence of that target or owner that is not inside a sequence.
void KillAll(const Tracked& target);
void CompleteAll(const Tracked& target);
void PauseAll(const Tracked& target);
bool IsTweening(const Tracked& target);

}  // namespace tween
}  // namespace engine
