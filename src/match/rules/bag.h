/// A weighted draw from a bag that holds each result as many times as its weight.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace match {

template <class Result>
class Bag {
 public:
  /// A weight of 0 or less adds nothing.
  void Add(Result result, int weight) {
    entries_.insert(entries_.end(), static_cast<std::size_t>(std::max(weight, 0)), result);
  }

  /// Stirs the bag with `swaps` random exchanges first. An empty bag gives nothing.
  std::optional<Result> Draw(engine::Random& random, int swaps) {
    if (entries_.empty()) return std::nullopt;
    Result* drawn = &random.Pick(entries_);
    for (int i = 0; i < swaps; ++i) {
      std::swap(*drawn, random.Pick(entries_));
      drawn = &random.Pick(entries_);
    }
    return *drawn;
  }

 private:
  std::vector<Result> entries_;
};

}  // namespace match
