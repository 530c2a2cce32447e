/*
 * Holds pictures as RGBA bytes and, where possible, as a source from which those bytes can be made
 * again. FromFile and FromEncoded read just the size from a PNG header; Pixels decodes later, on
 * first use. DropPixels and TakePixels empty the buffer of an image that has a path or encoded
 * bytes, and the next call of Pixels fills it again. A reference returned by Pixels is therefore
 * good only until one of them is called.
 */
#include "engine/assets/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLargestSide = 4096;
constexpr int kJpegQuality = 90;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
// ReadPngSize takes eight bytes from offset 16, the width and the height, so it needs 16 + 8 = 24.
constexpr std::size_t kPngHeaderBytes = 24;

// Starts at 1, so no image has the id 0.
std::uint64_t next_id = 1;

std::vector<std::uint8_t> RgbaOf(SDL_Surface& source) {
  // Most pictures decode as RGBA already; a large one would otherwise be held three times at once.
  const Surface converted(source.format->format == SDL_PIXELFORMAT_RGBA32
                              ? nullptr
                              : SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
  const SDL_Surface* rgba = source.format->format == SDL_PIXELFORMAT_RGBA32 ? &source : converted.get();
  const auto row = static_cast<std::size_t>(source.w) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(source.h));
  // Copied row by row, since a surface may pad its rows: the pitch can exceed width * 4. If the
  // conversion failed, the pixels stay zero but the size is still right.
  for (int y = 0; rgba && y < source.h; ++y) {
    std::memcpy(&pixels[row * y], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, row);
  }
  return pixels;
}

/// The width and height in a PNG's header, when both are sane.
bool ReadPngSize(std::string_view header, int& width, int& height) {
  if (header.size() < kPngHeaderBytes || !header.starts_with(kPngSignature)) return false;
  std::array<std::uint32_t, 2> size{};
  std::memcpy(size.data(), header.data() + 16, sizeof size);
  width = static_cast<int>(SDL_SwapBE32(size[0]));
  height = static_cast<int>(SDL_SwapBE32(size[1]));
  // A stored size above the range of int turns negative in the cast and is refused here too.
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

template <class Save>
std::string Encode(const Image& image, Save save) {
  // A copy, because SDL wants a pointer it may write through. The surface borrows this buffer, so
  // it is declared later and freed first.
  std::vector<std::uint8_t> pixels = image.Pixels();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width(), image.Height(), 32,
                                                           image.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  constexpr std::size_t kRoomForHeaders = 1 << 16;
  // The memory stream cannot grow, so room is set aside beforehand. An image of 100 x 50 has 20000
  // bytes of pixels and gets 40000 + 65536.
  std::string bytes(pixels.size() * 2 + kRoomForHeaders, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool saved = surface && save(surface.get(), stream) == 0;
  // The stream's position is the number of bytes written, and must be read before the stream is
  // closed. An empty result means failure.
  bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return bytes;
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), id_(next_id++), pixels_(std::move(rgba)) {}

std::shared_ptr<Image> Image::FromFile(const std::string& path) {
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), kPngHeaderBytes);
  int width = 0, height = 0;
  // A missing or shorter file leaves zeros in the header, which fail the check for the signature
  // or the size.
  if (!ReadPngSize(header, width, height)) return nullptr;
  auto image = std::make_shared<Image>(width, height, std::vector<std::uint8_t>());
  image->path_ = path;
  return image;
}

std::shared_ptr<Image> Image::FromEncoded(std::string bytes) {
  int width = 0, height = 0;
  if (!ReadPngSize(bytes, width, height)) return Decode(bytes);
  auto image = std::make_shared<Image>(width, height, std::vector<std::uint8_t>());
  image->encoded_ = std::move(bytes);
  return image;
}

std::shared_ptr<Image> Image::Decode(std::string_view bytes) {
  int width = 0, height = 0;
  // The size of a PNG is checked before decoding; that of a JPEG is known only afterwards, hence
  // the second check below.
  if (!bytes.starts_with(kJpegSignature) && !ReadPngSize(bytes, width, height)) return nullptr;
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return nullptr;
  return std::make_shared<Image>(surface->w, surface->h, RgbaOf(*surface));
}

const std::vector<std::uint8_t>& Image::Pixels() const {
  if (!pixels_.empty() || (path_.empty() && encoded_.empty())) return pixels_;
  SDL_RWops* source = path_.empty() ? SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size()))
                                    : SDL_RWFromFile(path_.c_str(), "rb");
  const Surface surface(IMG_Load_RW(source, 1), SDL_FreeSurface);
  // The file may have changed since its header was read, and callers rely on Width and Height
  // matching the buffer.
  if (surface && surface->w == width_ && surface->h == height_) {
    pixels_ = RgbaOf(*surface);
  } else {
    LogError("Cannot decode {}", path_);
    // Transparent black of the promised size. As the buffer is no longer empty, the failure is not
    // repeated and logged at each call.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  }
  return pixels_;
}

std::vector<std::uint8_t> Image::TakePixels() const {
  const std::vector<std::uint8_t>& pixels = Pixels();
  // Without a source the image could not restore its pixels, so the caller gets a copy.
  if (path_.empty() && encoded_.empty()) return pixels;
  return std::exchange(pixels_, {});
}

void Image::DropPixels() const {
  // Assigning a new vector releases the memory, where clear() would keep the capacity.
  if (!path_.empty() || !encoded_.empty()) pixels_ = std::vector<std::uint8_t>();
}

std::string Image::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string Image::EncodeJpeg() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) {
    return IMG_SaveJPG_RW(surface, to, 0, kJpegQuality);
  });
}

bool Image::SavePng(const std::string& path) const {
  const std::string bytes = EncodePng();
  // Nothing is opened when encoding failed, so an existing file is not emptied. The flush makes
  // write errors show in good().
  return !bytes.empty() && (std::ofstream(path, std::ios::binary) << bytes << std::flush).good();
}

}  // namespace engine
