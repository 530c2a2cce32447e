/*
 * Brings a target into the player's own space and returns the index of the nearest anchor as the
 * direction; as the anchors lie one unit out, only the bearing counts, not the distance.
 */
#include "match/player/test_dot.h"

#include <algorithm>

#include "match/ball/ballistics.h"

namespace match {
namespace {

// Half the square root of two, which puts the diagonal anchors one unit out too.
constexpr float kDiagonal = 0.70710678f;

/// Around the player, in the order of `Direction8Digit`.
constexpr engine::Vec3 kAnchors[] = {
    {-1, 0, 0},
    {1, 0, 0},
    {0, 0, 1},
    {0, 0, -1},
    {kDiagonal, 0, kDiagonal},
    {-kDiagonal, 0, kDiagonal},
    {kDiagonal, 0, -kDiagonal},
    {-kDiagonal, 0, -kDiagonal},
};

}  // namespace

Direction8Digit testDot::CheckDirectV2(engine::Vec3 target) const {
  const engine::Vec3 local = node().InverseTransformPoint(target);
  const auto* nearest = std::min_element(std::begin(kAnchors), std::end(kAnchors), [&](auto a, auto b) {
    return HorizontalDistance(a, local) < HorizontalDistance(b, local);
  });
  return static_cast<Direction8Digit>(nearest - std::begin(kAnchors));
}

}  // namespace match
