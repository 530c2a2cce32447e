/// A picture's smaller levels, made in main memory.
#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

namespace engine {

/// Levels down to one texel: 11 for 1024x512.
int FullLevelCount(glm::ivec2 size);

/// Makes the next level of four-byte pixels over the start of the same buffer, and returns its size: each
/// texel the rounded mean of the two by two it covers. An odd last row or column is left out of the level
/// below, as a box filter would. Made in place, so that a picture's levels need no memory beside it.
glm::ivec2 HalveInPlace(std::span<std::uint8_t> pixels, glm::ivec2 size);

}  // namespace engine
