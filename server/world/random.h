/// Draws that one seed repeats on every platform (SplitMix64). Never for secrets.
#pragma once

#include <cstdint>
#include <vector>

namespace server {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From 0 up to, but without, 1.
  double Fraction() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
  }

  /// Both ends included.
  int Between(int low, int high) { return low + static_cast<int>(Fraction() * (high - low + 1)); }

  /// Takes one element out of a list that is not empty.
  template <typename T>
  T Draw(std::vector<T>& from) {
    const auto position = from.begin() + Between(0, static_cast<int>(from.size()) - 1);
    T drawn = *position;
    from.erase(position);
    return drawn;
  }

 private:
  std::uint64_t state_;
};

}  // namespace server
