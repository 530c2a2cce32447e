#include "engine/render/passes/mip_levels.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The level below `pixels`, made in their buffer, cut to its own size.
std::vector<std::uint8_t> Halved(std::vector<std::uint8_t> pixels, glm::ivec2 size,
                                 glm::ivec2 expected_size) {
  const glm::ivec2 half = HalveInPlace(pixels, size);
  EXPECT_EQ(half, expected_size);
  pixels.resize(static_cast<size_t>(half.x) * half.y * 4);
  return pixels;
}

TEST(MipLevels, ALevelGoesDownToOneTexel) {
  EXPECT_EQ(FullLevelCount({1, 1}), 1);
  EXPECT_EQ(FullLevelCount({2, 1}), 2);
  EXPECT_EQ(FullLevelCount({1024, 512}), 11);
  EXPECT_EQ(FullLevelCount({600, 300}), 10);
}

TEST(MipLevels, EachTexelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
  // Four by two pixels: the left square's channels differ, the right square's are alike.
  const std::vector<std::uint8_t> pixels = {
      0,   10, 255, 255, 1, 20, 255, 0, 9, 9, 9, 9, 9, 9, 9, 9,  //
      100, 30, 255, 255, 2, 41, 254, 0, 9, 9, 9, 9, 9, 9, 9, 9,
  };
  const std::vector<std::uint8_t> expected = {26, 25, 255, 128, 9, 9, 9, 9};
  EXPECT_EQ(Halved(pixels, {4, 2}, {2, 1}), expected);
}

TEST(MipLevels, AnOddRowOrColumnIsLeftOutAndAThinPictureStaysOneTexelWide) {
  // Three by one: the last column is left out, and the height stays one.
  const std::vector<std::uint8_t> row = {10, 10, 10, 10, 20, 20, 20, 20, 255, 255, 255, 255};
  EXPECT_EQ(Halved(row, {3, 1}, {1, 1}), (std::vector<std::uint8_t>{15, 15, 15, 15}));
  // One by two: the column is the mean of both rows.
  const std::vector<std::uint8_t> column = {0, 0, 0, 0, 200, 100, 50, 3};
  EXPECT_EQ(Halved(column, {1, 2}, {1, 1}), (std::vector<std::uint8_t>{100, 50, 25, 2}));
}

TEST(MipLevels, EveryLevelOfALargerPictureMatchesOneMadeApart) {
  // Written over its own texels, a level must still read what the level above held.
  const glm::ivec2 size(7, 5);
  std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
  for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<std::uint8_t>(at * 37 % 251);
  const auto mean = [&](int x, int y, int channel) {
    int sum = 2;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
      sum += pixels[((static_cast<size_t>(2 * y + dy) * size.x) + 2 * x + dx) * 4 + channel];
    return static_cast<std::uint8_t>(sum / 4);
  };
  std::vector<std::uint8_t> expected;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      for (int channel = 0; channel < 4; ++channel) expected.push_back(mean(x, y, channel));
    }
  }
  EXPECT_EQ(Halved(pixels, size, {3, 2}), expected);
}

}  // namespace
}  // namespace engine
