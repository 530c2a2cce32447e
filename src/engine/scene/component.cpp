/*
 * Carries a component through waking, enabling, stepping and cleanup, and passes its tasks to the
 * world's scheduler. Node calls WakeIfDue before RefreshEnabled, which reads the awake_ flag that
 * the first one sets. Tasks are filed under a kind and stopped by kind, so each stop call reaches
 * its own sort alone.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"

namespace engine {
namespace {

Task CallAfter(Wait wait, Action call) {
  co_await wait;
  call();
}

}  // namespace

// Cleanups run in the order they were added, when a derived class's own part is already gone.
Component::~Component() {
  for (const Action& cleanup : cleanups_) cleanup();
}

World& Component::world() const { return node_->world(); }

void Component::SetActive(bool active) const { node_->SetActive(active); }

bool Component::ActiveSelf() const { return node_->ActiveSelf(); }

bool Component::ActiveInHierarchy() const { return node_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without a node yet, as in a constructor, only the flag is kept; Node::Attach applies it later.
  if (node_) RefreshEnabled();
}

TaskHandle Component::StartTask(Task task) {
  owns_tasks_ = true;
  return world().scheduler().Start(*this, TaskKind::Stoppable, std::move(task));
}

TaskHandle Component::StartBackgroundTask(Task task) {
  return world().scheduler().Start(*this, TaskKind::Background, std::move(task));
}

void Component::StopAllTasks() {
  if (owns_tasks_) world().scheduler().Stop(*this, TaskKind::Stoppable);
}

TaskHandle Component::Invoke(float game_seconds, Action call) {
  return world().scheduler().Start(*this, TaskKind::DelayedCall,
                                   CallAfter(GameSeconds(game_seconds), std::move(call)));
}

// Filed as a background task, so CancelInvoke, which stops the DelayedCall kind, leaves it
// pending.
TaskHandle Component::InvokeRealtime(float real_seconds, Action call) {
  return StartBackgroundTask(CallAfter(RealSeconds(real_seconds), std::move(call)));
}

void Component::CancelInvoke() { world().scheduler().Stop(*this, TaskKind::DelayedCall); }

void Component::AtEnd(Action cleanup) { cleanups_.push_back(std::move(cleanup)); }

void Component::Run(Step step) {
  switch (step) {
    case Step::Fixed: return FixedUpdate();
    case Step::Physics: return PhysicsStep();
    case Step::Update: return Update();
    case Step::Animate: return Animate();
    case Step::Late: return LateUpdate();
  }
}

void Component::WakeIfDue() {
  if (awake_ || !Alive() || !node_->ActiveInHierarchy()) return;
  // Set before the call, so that an Awake which switches its node off and on is not entered again.
  awake_ = true;
  Protect([this] { Awake(); });
}

void Component::RefreshEnabled() {
  const bool running = awake_ && enabled_ && node_->ActiveInHierarchy();
  if (running == running_) return;
  // Stored before the callback, so that a SetEnabled from inside it compares against the new
  // state.
  running_ = running;
  if (running) world().Enlist(*this);
  Protect([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
