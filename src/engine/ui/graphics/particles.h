/// Sparks and confetti on the canvas, born inside the node's rectangle and moving on real time.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/ui/graphics/graphic.h"

namespace ui {

/// A `Vec2` is the least and the most of a random draw.
struct ParticleStyle {
  std::string_view sprite;
  /// Particles a second while active; 0 for bursts only.
  float rate = 0;
  engine::Vec2 lifetime{0.6f, 1.2f};
  engine::Vec2 size{16, 32};
  engine::Vec2 speed{100, 400};
  /// Degrees anticlockwise from the right.
  engine::Vec2 direction{0, 360};
  /// Degrees a second, either way.
  float spin = 180;
  float gravity = 0;
  /// One is drawn for each particle; none leaves the sprite as it is.
  std::span<const engine::Color> colors;
  bool additive = false;
};

class Particles : public Graphic {
 public:
  void SetStyle(const ParticleStyle& style);
  void Emit(int count);
  void Draw(const Painter& painter) const override;

 private:
  struct Particle {
    engine::Vec2 position, velocity;
    float age, lifetime, size, spin;
    engine::Color color;
  };

  void Update() override;
  void OnDisable() override { particles_.clear(); }

  ParticleStyle style_;
  engine::ImagePtr sprite_;
  std::vector<Particle> particles_;
  float owed_ = 0;
};

}  // namespace ui
