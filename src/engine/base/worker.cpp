#include "engine/base/worker.h"

namespace engine {

Worker& Worker::Shared() {
  static Worker shared;
  return shared;
}

Worker::Worker() : thread_([this](std::stop_token stop) { Loop(std::move(stop)); }) {}

Worker::~Worker() {
  thread_.request_stop();
  thread_.join();
}

void Worker::Post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::Loop(std::stop_token stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace engine
