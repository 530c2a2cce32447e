/*
 * Defines each family of curves by its In form alone; `Eased` mirrors that for Out and joins two
 * halves for InOut.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Dips below 0 before it rises: about -0.1 at t = 0.4.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }

// Parabolas of one curvature, each half as wide as the next.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const float centre = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
  const float half_width = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  return half_width * half_width - (x - centre) * (x - centre);
}

// Must keep the order of the families in `Ease`, as `Eased` finds them by position.
constexpr std::array kEaseIn{Sine, Quad, Cubic, Back, Elastic, Bounce};

/// The share of the time that a flash moves in.
constexpr float kFlashShare = 0.2f;

// At t = 0.1 it has already gone 0.875 of the way.
float Flash(float t) { return 1 - Cubic(1 - std::min(1.0f, t / kFlashShare)); }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Flash) return Flash(t);
  // OutCubic is 7: 7 / 3 picks Cubic and 7 % 3 picks Out. Linear and Flash lie past the table, so
  // they must return earlier.
  const auto index = static_cast<std::size_t>(ease);
  const auto in = kEaseIn[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
