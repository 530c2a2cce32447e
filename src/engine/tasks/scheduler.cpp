/*
 * Drives coroutine tasks on the calling thread: Start runs a task to its first wait, and Resume
 * continues those whose wait in the given phase is over. Stopping sets a flag and leaves the
 * coroutine's frame alone until ReleaseEnded, so a task can stop itself while it runs.
 */
#include "engine/tasks/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

TaskHandle Scheduler::Start(const Tracked& owner, TaskKind kind, Task task) {
  if (!owner.Alive()) return {};
  const Task::Handle coroutine = task.handle_;
  const auto state = std::make_shared<TaskState>(TaskState{std::move(task), &owner, kind});
  coroutine.promise().state = state.get();
  // Listed before it runs, so a Stop for its owner during the first stretch finds it.
  tasks_.push_back(state);
  Run(*state, coroutine);
  return TaskHandle(state);
}

void Scheduler::Stop(const Tracked& owner, TaskKind kind) {
  for (const auto& state : tasks_) {
    if (state->kind == kind && state->owner.get() == &owner) state->ended = true;
  }
}

void Scheduler::Resume(WaitPhase phase) {
  const std::int64_t frame = World::Current().FrameCount();
  // Resumed tasks may start others, which are appended and left for a later pass. The reference
  // below survives that growth because each state has its own allocation.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    TaskState& state = *tasks_[i];
    if (!state.Running() || state.wait.phase != phase) continue;
    // A task that began waiting during this frame's Update is passed over here and resumes in the
    // next frame at the earliest.
    if (phase == WaitPhase::Frame && state.since_frame == frame) continue;
    if (!state.wait.over || state.wait.over()) Run(state, state.waiting);
  }
}

void Scheduler::ReleaseEnded() {
  const auto running = [](const std::shared_ptr<TaskState>& state) { return state->Running(); };
  if (std::all_of(tasks_.begin(), tasks_.end(), running)) return;
  // The destructors of a task's locals may start or stop tasks, so they run on a list of their own.
  const auto first_ended = std::stable_partition(tasks_.begin(), tasks_.end(), running);
  const std::vector<std::shared_ptr<TaskState>> ended(first_ended, tasks_.end());
  tasks_.erase(first_ended, tasks_.end());
}

void Scheduler::Run(TaskState& state, std::coroutine_handle<> coroutine) {
  coroutine.resume();
  // The resumed coroutine may be an inner one, so the outermost handle tells whether the whole
  // task is done.
  if (!state.task.handle_.done()) return;
  state.ended = true;
  // Rethrows an exception that the task left in its promise.
  Protect([&] { state.task.await_resume(); });
}

}  // namespace engine
