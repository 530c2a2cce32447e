/// A thread beside the game's, for work whose result can wait a few frames.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace engine {

/// Runs jobs one at a time, in the order they were given. A job must not touch the scene, the world or GL:
/// it takes what it needs by value and hands back its result through the future. It runs to its end even
/// when nobody waits for it any more.
class Worker {
 public:
  /// The one that the engine shares, started on first use.
  static Worker& Shared();

  Worker();
  /// Finishes the job under way. Those not yet started are dropped, and their futures report a broken
  /// promise.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  template <class Job>
  std::future<std::invoke_result_t<Job&>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  void Post(std::function<void()> job);
  void Loop(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  /// Last, so that it starts once the rest is made and stops before the rest goes.
  std::jthread thread_;
};

}  // namespace engine
