/*
 * Builds the moving decorations of the screens: turning light, breathing elements and two particle
 * effects. Turning and breathing share one visual, which works out its pose from the world's clock
 * at each preparation, so there is no progress to advance or reset.
 */
#include <array>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/graphics/particles.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr std::array kFestive{kGold, kTurquoise, kRed, kGreen, kPurple, kWhite};
constexpr std::array kShiny{kWhite, kGold};

constexpr ParticleStyle kSparkles{
    .sprite = "effects/Sparkle", .rate = 9, .size = {16, 40}, .speed = {4, 24}, .spin = 70, .colors = kShiny};
constexpr ParticleStyle kConfetti{.sprite = "effects/ConfettiPiece",
                                  .rate = 30,
                                  .lifetime = {2.5f, 4},
                                  .size = {14, 26},
                                  .speed = {100, 260},
                                  .direction = {235, 305},
                                  .spin = 420,
                                  .gravity = 60,
                                  .colors = kFestive};

/// Motion for the eye alone: it leaves the node's transform to tweens and layouts.
struct Idling : Visual {
  // A breath lasts 1.25 s: at 0 s the scale is 1, and at 0.625 s it peaks at 1 + swell, so 1.05
  // for a swell of 0.05. The angle is cut below a full turn while still a double, which keeps it
  // exact after a long run.
  void Prepare(Painter& painter) const override {
    constexpr double kBreathsASecond = 0.8;
    const double time = world().RealTime();
    const auto breath = static_cast<float>(0.5 - 0.5 * std::cos(glm::radians(360 * kBreathsASecond * time)));
    painter.Transform({}, static_cast<float>(std::fmod(degrees_a_second * time, 360)),
                      engine::Vec2(1 + swell * breath));
  }

  float degrees_a_second = 0;
  float swell = 0;
};

}  // namespace

// At -12 degrees a second a full turn takes 30 s.
Element Rays(float side, Color color) {
  return Icon("effects/Rays", side)
      .Named("Rays")
      .Tint(color.WithAlpha(color.a * 0.6f))
      .Additive()
      .CenterAt(kCenter)
      .With<Idling>([](Idling& idling) { idling.degrees_a_second = -12; });
}

Element Sparkles() { return Emitter(kSparkles).Stretch(); }

Element Confetti() { return Emitter(kConfetti).Anchor(kTop, 0, 20).StretchWidth(); }

Element Pulsing(const Element& element, float swell) {
  return element.With<Idling>([swell](Idling& idling) { idling.swell = swell; });
}

}  // namespace screens
