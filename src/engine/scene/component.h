/// Behaviour on a node. Whatever a component starts ends with it.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/tasks/task.h"

namespace engine {

class Node;
class World;

/// The steps of a frame, in the order they run. The first two run once per fixed step.
enum class Step : std::uint8_t { Fixed, Physics, Update, Animate, Late };
inline constexpr int kStepCount = 5;

class Component : public Tracked {
 public:
  virtual ~Component();

  /// Neither is available in the constructor.
  Node& node() const { return *node_; }
  World& world() const;

  /// Switches the whole node.
  void SetActive(bool active) const;
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;
  /// Switches this component alone: its steps, and its drawing if it draws.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  /// Whether it shows in the 3D picture. Gathering a picture asks every component, so it needs no cast.
  bool Draws() const { return draws_; }
  bool IsRunning() const { return running_; }

  /// Runs at once up to its first wait. It ends with `StopAllTasks` or when the node is switched off.
  TaskHandle StartTask(Task task);
  /// Like `StartTask`, but only the component's destruction or its handle ends it.
  TaskHandle StartBackgroundTask(Task task);
  void StopAllTasks();

  /// A delayed call, next frame at the earliest. It survives `StopAllTasks` and switching off.
  TaskHandle Invoke(float game_seconds, Action call);
  TaskHandle InvokeRealtime(float real_seconds, Action call);
  /// Drops every pending `Invoke`.
  void CancelInvoke();

 protected:
  /// Set by the base of the components that draw.
  bool draws_ = false;

  /// Once, when the node first becomes active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before its first step.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which it was destroyed, if it ever woke.
  virtual void OnDestroy() {}

  // A step that is not overridden takes itself off the world's list.
  virtual void FixedUpdate() { Skip(Step::Fixed); }
  virtual void PhysicsStep() { Skip(Step::Physics); }
  virtual void Update() { Skip(Step::Update); }
  /// After `Update`, tasks and tweens: where animations advance.
  virtual void Animate() { Skip(Step::Animate); }
  virtual void LateUpdate() { Skip(Step::Late); }

  /// Points a static instance field at this component for as long as it exists.
  template <class T>
  void Publish(T*& field) {
    T* self = static_cast<T*>(this);
    field = self;
    AtEnd([&field, self] {
      if (field == self) field = nullptr;
    });
  }
  /// Runs when the component's memory is released; it must not touch the component.
  void AtEnd(Action cleanup);

 private:
  friend class Node;
  friend class World;

  static std::uint8_t Bit(Step step) { return static_cast<std::uint8_t>(1 << static_cast<int>(step)); }
  void Skip(Step step) { skipped_steps_ |= Bit(step); }
  void Run(Step step);
  void WakeIfDue();
  void RefreshEnabled();

  Node* node_ = nullptr;
  std::vector<Action> cleanups_;
  std::uint8_t skipped_steps_ = 0;
  std::uint8_t listed_steps_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool owns_tasks_ = false;
};

}  // namespace engine
