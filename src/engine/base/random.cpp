/*
 * Turns the raw 64-bit draws of `Next` into ranges and fractions by fixed arithmetic.
 */
#include "engine/base/random.h"

namespace engine {

int Random::Range(int min, int max) {
  // An empty range uses up no draw.
  if (max <= min) return min;
  // Widened first, since `max - min` can overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// The top 24 bits fit a float exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

// SplitMix64. The standard library's distributions differ between implementations.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

}  // namespace engine
