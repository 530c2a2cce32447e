/*
 * Keeps a list of short-lived particles, each with its motion and look drawn at birth. Update
 * emits what the rate owes, moves the living and removes the expired; Draw derives size, turn and
 * fade from age alone.
 */
#include "engine/ui/graphics/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/painter.h"

namespace ui {
using engine::Vec2;

namespace {

// The shares of its life in which a particle grows and fades.
constexpr float kGrowing = 0.15f;
constexpr float kFading = 0.35f;
// After a stall of 2 seconds the particles move on by only 0.1.
constexpr float kLongestStep = 0.1f;

}  // namespace

void Particles::SetStyle(const ParticleStyle& style) {
  // Living particles keep their size and colour, but gravity, blending and sprite change at once.
  // The colours stay a view, so the caller's array must outlive its use here.
  style_ = style;
  sprite_ = world().assets().Sprite(style.sprite);
}

void Particles::Emit(int count) {
  engine::Random& random = world().cosmetic_random();
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const engine::Bounds area = node().LocalBounds();
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(draw(style_.direction));
    particles_.push_back({.position = {draw({area.min.x, area.max.x}), draw({area.min.y, area.max.y})},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * draw(style_.speed),
                          .age = 0,
                          .lifetime = draw(style_.lifetime),
                          .size = draw(style_.size),
                          .spin = draw({-style_.spin, style_.spin}),
                          .color = style_.colors.empty() ? engine::kWhite : random.Pick(style_.colors)});
  }
}

void Particles::Update() {
  const float seconds = std::min(world().RealDeltaTime(), kLongestStep);
  // The fraction carries over: 30 a second at 60 frames owes 0.5 a frame, so one is born every
  // second frame.
  owed_ += style_.rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= style_.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(const Painter& painter) const {
  if (!sprite_) return;
  // Makes the sprite one unit wide, so a particle's size is its width: 64 by 32 gives halves of
  // 0.5 and 0.25.
  const Vec2 half = Vec2(sprite_->Width(), sprite_->Height()) / (2.0f * static_cast<float>(sprite_->Width()));
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // A fresh copy for each particle keeps their transforms from adding up.
    Painter own = painter;
    own.additive = style_.additive;
    own.Transform(particle.position, particle.spin * particle.age,
                  Vec2(particle.size * std::min(1.0f, life / kGrowing)));
    own.Draw(*sprite_, {-half, half}, color * particle.color.WithAlpha(std::min(1.0f, (1 - life) / kFading)));
  }
}

}  // namespace ui
