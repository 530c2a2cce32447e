#include "engine/render/passes/mip_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(MipLevels, ALevelGoesDownToOneTexel) {
  EXPECT_EQ(FullLevelCount({1, 1}), 1);
  EXPECT_EQ(FullLevelCount({2, 1}), 2);
  EXPECT_EQ(FullLevelCount({1024, 512}), 11);
  EXPECT_EQ(FullLevelCount({600, 300}), 10);
}

TEST(MipLevels, EachTexelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
  // Four by two pixels: the left square's channels differ, the right square's are alike.
  const std::vector<std::uint8_t> pixels = {
      0,   10,  255, 255, 1,   20,  255, 0,   9, 9, 9, 9, 9, 9, 9, 9,  //
      100, 30,  255, 255, 2,   41,  254, 0,   9, 9, 9, 9, 9, 9, 9, 9,
  };
  const std::vector<std::uint8_t> expected = {26, 25, 255, 128, 9, 9, 9, 9};
  EXPECT_EQ(HalfSize(pixels, {4, 2}), expected);
}

TEST(MipLevels, AnOddRowOrColumnIsLeftOutAndAThinPictureStaysOneTexelWide) {
  // Three by one: the last column is left out, and the height stays one.
  const std::vector<std::uint8_t> row = {10, 10, 10, 10, 20, 20, 20, 20, 255, 255, 255, 255};
  EXPECT_EQ(HalfSize(row, {3, 1}), (std::vector<std::uint8_t>{15, 15, 15, 15}));
  // One by two: the column is the mean of both rows.
  const std::vector<std::uint8_t> column = {0, 0, 0, 0, 200, 100, 50, 3};
  EXPECT_EQ(HalfSize(column, {1, 2}), (std::vector<std::uint8_t>{100, 50, 25, 2}));
}

}  // namespace
}  // namespace engine
