/// A picture in memory. One from a file is decoded only when its pixels are first needed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image {
 public:
  /// Rows from the top, four bytes (RGBA, straight alpha) a pixel.
  Image(int width, int height, std::vector<std::uint8_t> rgba);

  /// Null unless the file is a PNG.
  static std::shared_ptr<Image> FromFile(const std::string& path);
  /// Like `Decode`, but a PNG stays encoded until its pixels are needed.
  static std::shared_ptr<Image> FromEncoded(std::string bytes);
  /// Null unless the bytes are a PNG or a JPEG of a sane size.
  static std::shared_ptr<Image> Decode(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Never used again for another image, so a renderer can key its textures by it.
  std::uint64_t Id() const { return id_; }
  const std::vector<std::uint8_t>& Pixels() const;
  /// Whether its pixels are in memory now.
  bool HasPixels() const { return !pixels_.empty(); }
  /// Frees pixels that can be read from the file again.
  void DropPixels() const;
  /// The pixels, handed over without a copy where they can be read from the file again.
  std::vector<std::uint8_t> TakePixels() const;

  std::string EncodePng() const;
  std::string EncodeJpeg() const;
  bool SavePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::uint64_t id_;
  std::string path_;
  std::string encoded_;
  mutable std::vector<std::uint8_t> pixels_;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace engine
