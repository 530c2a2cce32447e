/*
 * Works out a sound's length from the bytes of its file, without decoding it: the sample count
 * divided by the sample rate.
 */
#include "engine/audio/sound_length.h"

#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {
namespace {

// The stream's first packet holds the sample rate, and the header of its last page the number of samples.
constexpr std::string_view kFirstPacket = "\1vorbis";
constexpr size_t kRateOffset = 12;
constexpr std::string_view kPage = "OggS";
constexpr size_t kSamplesOffset = 6;

float LittleEndian32(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so 44 AC 00 00 in hex gives 0xAC44, or 44100. `at` throws if
  // the file ends too soon.
  for (size_t i = sizeof value; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return static_cast<float>(value);
}

float Measure(const std::string& path) {
  const std::string bytes = ReadFile(path);
  const size_t packet = bytes.find(kFirstPacket);
  if (!bytes.starts_with(kPage) || packet == std::string::npos)
    throw std::runtime_error(path + " is not Ogg Vorbis");
  // With 441000 samples at a rate of 44100, the result is 10 seconds.
  return LittleEndian32(bytes, bytes.rfind(kPage) + kSamplesOffset) /
         LittleEndian32(bytes, packet + kRateOffset);
}

}  // namespace

float SoundLength(Assets& assets, std::string_view key) {
  // `value` throws when the key has no path.
  const std::string path = assets.Locate(AssetKind::Sound, key).value();
  return *assets.Cached<float>(path, [&] { return std::make_shared<float>(Measure(path)); });
}

}  // namespace engine
