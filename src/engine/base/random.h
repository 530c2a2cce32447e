/// The seeded source of chance; the same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 up to but excluding 1.
  float Value();

  /// A uniformly drawn entry of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
