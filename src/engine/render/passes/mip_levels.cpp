#include "engine/render/passes/mip_levels.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>

namespace engine {

int FullLevelCount(glm::ivec2 size) {
  return std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1})));
}

glm::ivec2 HalveInPlace(std::span<std::uint8_t> pixels, glm::ivec2 size) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  const auto at = [&](int x, int y) {
    return pixels.subspan(
        (static_cast<size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * 4, 4);
  };
  // Texel n of the level reads only texels n and after of the one above, each channel before it is written
  // over, so the level can be written from the start of the buffer.
  std::uint8_t* out = pixels.data();
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      const auto a = at(2 * x, 2 * y), b = at(2 * x + 1, 2 * y);
      const auto c = at(2 * x, 2 * y + 1), d = at(2 * x + 1, 2 * y + 1);
      for (int channel = 0; channel < 4; ++channel)
        *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
    }
  }
  return half;
}

}  // namespace engine
