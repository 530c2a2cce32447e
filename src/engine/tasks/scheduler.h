/// Keeps the world's started tasks and resumes those whose wait is over, in the order they were started.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/tasks/task.h"

namespace engine {

enum class TaskKind { Stoppable, DelayedCall, Background };

struct TaskState {
  Task task;
  Ref<const Tracked> owner;
  TaskKind kind;
  /// The innermost coroutine, and what it has been waiting for since which frame.
  std::coroutine_handle<> waiting;
  Wait wait;
  std::int64_t since_frame = 0;
  bool ended = false;

  bool Running() const { return !ended && owner; }
};

class Scheduler {
 public:
  TaskHandle Start(const Tracked& owner, TaskKind kind, Task task);
  void Stop(const Tracked& owner, TaskKind kind);
  void Resume(WaitPhase phase);
  /// Frees the frames of ended tasks; never called while a task runs.
  void ReleaseEnded();

 private:
  static void Run(TaskState& state, std::coroutine_handle<> coroutine);

  std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace engine
