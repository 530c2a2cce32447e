/// A picture's smaller levels, made in main memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Levels down to one texel: 11 for 1024x512.
int FullLevelCount(glm::ivec2 size);

/// The next level of four-byte pixels: each texel the rounded mean of the two by two it covers. An odd last
/// row or column is left out of the level below, as a box filter would.
std::vector<std::uint8_t> HalfSize(std::span<const std::uint8_t> pixels, glm::ivec2 size);

}  // namespace engine
