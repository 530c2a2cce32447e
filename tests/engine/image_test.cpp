/*
 * Checks that pixels come through PNG exactly and through JPEG within a tolerance, and that taking
 * them leaves an image still able to supply them.
 */
#include "engine/assets/image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

/// Four pixels: red, green, blue, and white at half alpha.
Image Sample() { return {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}}; }

TEST(Image, PixelsTakenFromAFileAreReadAgainAndThoseMadeInMemoryAreKept) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-image-test.png";
  ASSERT_TRUE(Sample().SavePng(file.string()));
  const std::shared_ptr<Image> read = Image::FromFile(file.string());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->TakePixels(), Sample().Pixels());
  EXPECT_EQ(read->TakePixels(), Sample().Pixels());
  // The file has to last through both takes, because an image read from it may go back to it for
  // the second.
  std::filesystem::remove(file);
  EXPECT_EQ(Image::FromEncoded(Sample().EncodePng())->TakePixels(), Sample().Pixels());

  const Image made = Sample();
  EXPECT_EQ(made.TakePixels(), Sample().Pixels());
  EXPECT_EQ(made.Pixels(), Sample().Pixels());
}

TEST(Image, APictureWithoutAlphaDecodesToOpaqueRgba) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {200, 40, 10, 255});
  const std::shared_ptr<Image> decoded = Image::Decode(Image(16, 16, rgba).EncodeJpeg());
  ASSERT_NE(decoded, nullptr);
  const std::vector<std::uint8_t>& pixels = decoded->Pixels();
  ASSERT_EQ(pixels.size(), rgba.size());
  // JPEG is lossy, so a channel may be off by 8; it stores no alpha, which must still come back as
  // 255 within that margin.
  for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_NEAR(pixels[i], rgba[i], 8) << i;
}

}  // namespace
}  // namespace engine
