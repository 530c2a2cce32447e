/*
 * Moves a cache's clock forward by hand to show that an entry is dropped for the time it went
 * unused, not for the number of frames.
 */
#include "engine/render/passes/gpu_cache.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(GpuCache, ATwinStaysWhileUsedAndGoesAfterTwoUnusedMinutesWhateverTheFrameRate) {
  const auto source = std::make_shared<const int>(7);
  int made = 0;
  GpuCache<int, int> cache;
  const auto use = [&] { return cache.Get(source, [&](int value) { return value + 100 * ++made; }); };
  cache.Age(0);
  EXPECT_EQ(use(), 107);
  // Few pictures a second, then many: only the time counts.
  cache.Age(119);
  EXPECT_EQ(use(), 107);
  // These 7000 frames take only about 117 s since the last use, so the entry survives; the later
  // gap of 121 s removes it.
  for (int frame = 1; frame <= 7000; ++frame) cache.Age(119 + frame / 60.0);
  EXPECT_EQ(use(), 107);
  cache.Age(119 + 7000 / 60.0 + 121);
  EXPECT_EQ(use(), 207);
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace engine
