/*
 * Checks that a worker runs its jobs one after another and passes each result or exception back
 * through a future.
 */
#include "engine/base/worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Worker, RunsJobsInTurnAndHandsBackTheirResultsAndErrors) {
  Worker worker;
  std::promise<void> go;
  // Only the worker touches it until the last future is ready.
  std::vector<int> order;
  // A shared future can be copied, so the job that holds it can be too. It blocks the worker until
  // the promise is set, which makes the wait below time out on any machine.
  auto first = worker.Run([ready = go.get_future().share(), &order] {
    ready.wait();
    order.push_back(1);
    return 1;
  });
  auto second = worker.Run([&order] {
    order.push_back(2);
    return std::string("two");
  });
  auto failed = worker.Run([]() -> int { throw std::runtime_error("no"); });
  EXPECT_EQ(second.wait_for(20ms), std::future_status::timeout) << "it waits for the job before it";
  go.set_value();
  EXPECT_EQ(first.get(), 1);
  EXPECT_EQ(second.get(), "two");
  EXPECT_THROW(failed.get(), std::runtime_error);
  EXPECT_EQ(order, (std::vector{1, 2}));
}

}  // namespace
}  // namespace engine
