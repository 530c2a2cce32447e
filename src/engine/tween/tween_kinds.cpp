/*
 * Builds the ready-made tweens for nodes and values. Each goes through `Make`, which registers a
 * state with the current world's tweener. Its `begin` function runs when the tween begins, reads
 * the start value and returns the function that applies a given progress. `Along`, `Straight`,
 * `Scalar`, `Turn`, `Punch` and `Shake` supply the different paths, and the public functions
 * mostly pair one of them with a getter and a setter.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace engine::tween {
namespace {

using Apply = std::function<void(float)>;
using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

constexpr float kPi = std::numbers::pi_v<float>;

Tween Make(const Tracked& target, float seconds, std::function<Apply()> begin) {
  TweenState state;
  state.target = &target;
  // Negative lengths count as 0.
  state.duration = seconds > 0 ? seconds : 0;
  state.begin = std::move(begin);
  return World::Current().tweener().Add(std::move(state));
}

/// Sets a property to `path(its start value, progress)`.
template <class Path>
Tween Along(Node& node, Getter get, Setter set, float seconds, Path path) {
  // The outer function reads the start value only when it is called, so a tween waiting in a
  // sequence starts from where the earlier ones left the node. Each step is worked out from that
  // value and not from the last step, so rounding does not add up.
  return Make(node, seconds, [&node, get, set, path] {
    return [&node, set, path, from = (node.*get)()](float t) { (node.*set)(path(from, t)); };
  });
}

Tween Straight(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
  // `mix` does not clamp, so curves that leave the range from 0 to 1, such as Back, can overshoot
  // the target.
  return Along(node, get, set, seconds, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

template <class Get, class Set>
Tween Scalar(Node& node, Get get, Set set, float to, float seconds) {
  // Copies `get` and `set` into the closure, since both outlive this call.
  return Make(node, seconds, [=] { return [=, from = get()](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Turn(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
  return Along(node, get, set, seconds, [to](Vec3 from, float t) {
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
      turn[axis] = DeltaAngle(from[axis], to[axis]);
      // A half turn is equally short both ways, so the target's sign decides: from 0, a target of
      // 180 turns by 180 and one of -180 by -180. The margin allows for rounding in the angles,
      // and a target of 0 has no sign to follow.
      if (std::abs(turn[axis]) > 179.99f && to[axis] != 0) turn[axis] = std::copysign(180.0f, to[axis]);
    }
    return from + turn * t;
  });
}

Tween Punch(Node& node, Getter get, Setter set, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Counts half waves, out and back separately: a vibrato of 10 over 0.5 seconds gives 5. At least
  // two leave room for one swing each way.
  const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
  // The path has its own timing, and the default ease would crowd the swings together at the
  // start.
  return Along(node, get, set, seconds,
               [=](Vec3 from, float t) {
                 // With 5 swings the first peak comes at t = 0.1 with 0.9 of the punch, and the
                 // opposite one at t = 0.3 with 0.7, times `elasticity`. The factor 1 - t brings
                 // the value home at the end.
                 const float swing = std::sin(t * swings * kPi) * (1 - t);
                 return from + punch * (swing < 0 ? swing * elasticity : swing);
               })
      .SetEase(Ease::Linear);
}

Tween Shake(Node& node, Getter get, Setter set, Vec3 strength, float seconds, int vibrato) {
  Random& random = node.world().cosmetic_random();
  // Each axis gets a pace of its own, so that they fall out of step, and y sets off the other way.
  // The paces are drawn when the tween is created, not when it begins. A vibrato of 10 over one
  // second gives about 10 pi radians, or five full waves, before the random factor.
  const Vec3 pace = Vec3{random.Range(0.8f, 1.3f), -random.Range(0.8f, 1.3f), random.Range(0.8f, 1.3f)} *
                    (static_cast<float>(vibrato) * seconds * kPi);
  return Along(node, get, set, seconds,
               [=](Vec3 from, float t) { return from + strength * glm::sin(pace * t) * (1 - t); })
      .SetEase(Ease::Linear);
}

}  // namespace

// Starts with no length and nothing to apply; `Insert` and `AppendInterval` make it longer.
Tween Sequence(const Tracked& owner) { return Make(owner, 0, nullptr); }

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // Both ends are known beforehand, so nothing is read when the tween begins.
  return Make(owner, seconds, [=] { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween To(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
         float seconds) {
  return Make(target, seconds, [=] { return [=, from = get()](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Move(Node& node, Vec3 world_position, float seconds) {
  return Straight(node, &Node::Position, &Node::SetPosition, world_position, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
  return Straight(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

// Writes through `SetLocalX` and not the whole position, unlike `LocalMove`, which sets all three
// axes at every step.
Tween LocalMoveX(Node& node, float x, float seconds) {
  return Scalar(
      node, [&node] { return node.LocalPosition().x; }, [&node](float v) { node.SetLocalX(v); }, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
  return Scalar(
      node, [&node] { return node.LocalPosition().y; }, [&node](float v) { node.SetLocalY(v); }, y, seconds);
}

Tween AnchoredMove(Node& node, Vec2 position, float seconds) {
  // The last two components are only padding that lets a pair of numbers use `To`.
  return To(
      node, [&node] { return Vec4(node.AnchoredPosition(), 0, 0); },
      [&node](Vec4 v) { node.SetAnchoredPosition(v); }, Vec4(position, 0, 0), seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
  return Straight(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }

Tween Rotate(Node& node, Vec3 world_degrees, float seconds) {
  return Turn(node, &Node::EulerAngles, &Node::SetEulerAngles, world_degrees, seconds);
}

Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, degrees, seconds);
}

// Avoids `Turn`, which takes the short way and would reduce 360 degrees to no turn at all.
Tween LocalRotateBy(Node& node, Vec3 degrees, float seconds) {
  return Along(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, seconds,
               [degrees](Vec3 from, float t) { return from + degrees * t; });
}

Tween Resize(Node& node, Vec2 size, float seconds) {
  return To(
      node, [&node] { return Vec4(node.Size(), 0, 0); }, [&node](Vec4 v) { node.SetSize(v); },
      Vec4(size, 0, 0), seconds);
}

Tween Width(Node& node, float width, float seconds) {
  return Scalar(
      node, [&node] { return node.Size().x; }, [&node](float v) { node.SetWidth(v); }, width, seconds);
}

Tween Opacity(Node& node, float opacity, float seconds) {
  return Scalar(
      node, [&node] { return node.frame().opacity; }, [&node](float v) { node.frame().opacity = v; }, opacity,
      seconds);
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, &Node::LocalPosition, &Node::SetLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, &Node::LocalScale, &Node::SetLocalScale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato) {
  return Shake(node, &Node::LocalPosition, &Node::SetLocalPosition, strength, seconds, vibrato);
}

Tween ShakeRotation(Node& node, Vec3 degrees, float seconds, int vibrato) {
  return Shake(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, degrees, seconds, vibrato);
}

void KillAll(const Tracked& target) {
  for (const Tween& tween : World::Current().tweener().Of(target)) tween.Kill();
}

// Unlike `KillAll`, this jumps to the end values and lets completion callbacks run; `Complete`
// kills the endless ones instead.
void CompleteAll(const Tracked& target) {
  for (const Tween& tween : World::Current().tweener().Of(target)) tween.Complete();
}

void PauseAll(const Tracked& target) {
  for (const Tween& tween : World::Current().tweener().Of(target)) tween.Pause();
}

// Asks the tweener of the current world, the same one that `Make` adds to.
bool IsTweening(const Tracked& target) { return !World::Current().tweener().Of(target).empty(); }

}  // namespace engine::tween
