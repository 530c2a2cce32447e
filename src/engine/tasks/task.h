/// Cooperative tasks: coroutines that wait on the main thread and end with the component that started them.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct TaskState;

/// Does nothing until a component starts it or another task awaits it. Take parameters by value, and do
/// not make one from a capturing lambda: neither references nor captures outlive the first wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle task) noexcept { return task.promise().caller; }
  };
  struct promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Stops or watches one started task. An empty handle counts as finished.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  /// A task that stops itself runs on to its next wait.
  void Stop() const;
  bool Running() const;

 private:
  std::weak_ptr<TaskState> state_;
};

enum class WaitPhase { Frame, EndOfFrame };

/// Something a task can `co_await`. Except at the end of a frame, a wait lasts until the next frame at least.
struct [[nodiscard]] Wait {
  std::function<bool()> over;
  WaitPhase phase = WaitPhase::Frame;

  bool await_ready() const { return false; }
  void await_suspend(Task::Handle task);
  void await_resume() const {}
};

Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
Wait NextFrame();
Wait EndOfFrame();
/// Looks at the condition once a frame.
Wait Until(std::function<bool()> condition);
Wait Finished(TaskHandle task);

/// Waits for a callback: `auto yes = co_await Answer<bool>([&](auto reply) { box.Ask(reply); });`
template <class T>
class [[nodiscard]] Answer {
 public:
  template <class Ask>
  explicit Answer(Ask ask) {
    ask(std::function<void(const T&)>([value = value_](const T& answer) { value->emplace(answer); }));
  }

  bool await_ready() const { return value_->has_value(); }
  void await_suspend(Task::Handle task) {
    Until([value = value_] { return value->has_value(); }).await_suspend(task);
  }
  T await_resume() { return std::move(**value_); }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace engine
