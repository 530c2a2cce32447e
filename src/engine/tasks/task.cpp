/*
 * Builds the waits that a task can co_await, each a condition with the phase in which it is
 * tested. Suspending copies the wait into the task's shared state, where Scheduler::Resume tests
 * it.
 */
#include "engine/tasks/task.h"

#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"

namespace engine {
namespace {

// Frame times are summed from floats: without this, thirty frames of 1/30 s may fall short of a second.
constexpr double kClockSlack = 1e-5;

}  // namespace

void TaskHandle::Stop() const {
  if (const auto state = state_.lock()) state->ended = true;
}

bool TaskHandle::Running() const {
  const auto state = state_.lock();
  return state && state->Running();
}

void Wait::await_suspend(Task::Handle task) {
  TaskState& state = *task.promise().state;
  // Records the innermost coroutine, so resuming goes straight to it; when it finishes,
  // final_suspend hands control to its caller.
  state.waiting = task;
  state.wait = *this;
  state.since_frame = World::Current().FrameCount();
}

Wait GameSeconds(float seconds) {
  const World* world = &World::Current();
  // The end is fixed when the wait is made, not when it is awaited. The negated comparison lets a
  // NaN end the wait at once instead of holding it forever.
  return {[world, end = world->Time() + seconds - kClockSlack] { return !(world->Time() < end); }};
}

Wait RealSeconds(float seconds) {
  const World* world = &World::Current();
  return {[world, end = world->RealTime() + seconds - kClockSlack] { return !(world->RealTime() < end); }};
}

Wait Frames(int count) {
  const World* world = &World::Current();
  // Frames(0) and Frames(1) both resume in the next frame when awaited at once, since Resume
  // passes over waits begun in the same frame.
  return {[world, end = world->FrameCount() + count] { return world->FrameCount() >= end; }};
}

Wait NextFrame() { return {}; }

Wait EndOfFrame() { return {nullptr, WaitPhase::EndOfFrame}; }

Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

Wait Finished(TaskHandle task) {
  return {[task = std::move(task)] { return !task.Running(); }};
}

}  // namespace engine
