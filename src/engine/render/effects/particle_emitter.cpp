/*
 * Throws sprites from a node and computes their flight in closed form instead of stepping it.
 * Bursts through Emit and the stream in LateUpdate both end in Spawn, which fixes a particle's
 * start, velocity, lifetime and spin at random; LateUpdate also removes expired particles. Collect
 * derives place, size and colour from age and the current settings, so changing a size, colour or
 * acceleration also alters particles already in flight.
 */
#include "engine/render/effects/particle_emitter.h"

#include <cmath>

#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 400;
constexpr int kRippleOrder = 2;

// Draws the height evenly rather than the angle, since equal slices of a sphere's height have
// equal area; directions then do not crowd round the axis. 90 degrees gives heights from 0 to 1, a
// half sphere.
Vec3 DirectionWithin(float degrees, Random& random) {
  const float up = random.Range(std::cos(glm::radians(degrees)), 1.0f);
  const float around = glm::radians(random.Range(0.0f, 360.0f));
  const float out = std::sqrt(1 - up * up);
  return {out * std::cos(around), up, out * std::sin(around)};
}

}  // namespace

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i)
    Spawn(node().Position(), world().Time() + settings.stagger * static_cast<float>(i));
}

void ParticleEmitter::Spawn(Vec3 position, double born) {
  if (particles_.size() >= kMostParticles) return;
  Random& random = world().cosmetic_random();
  const auto between = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const Vec3 direction = node().Rotation() * DirectionWithin(settings.spread, random);
  const Vec3 origin =
      (settings.follows_node ? Vec3(0) : position) + direction * between({0, settings.radius});
  particles_.push_back({origin, direction * between(settings.speed), born, between(settings.lifetime),
                        glm::radians(between(settings.spin))});
}

void ParticleEmitter::OnDisable() {
  Clear();
  streaming_ = false;
}

void ParticleEmitter::LateUpdate() {
  const double now = world().Time();
  std::erase_if(particles_,
                [now](const Particle& particle) { return now >= particle.born + particle.lifetime; });
  if (settings.rate <= 0) return;
  const Vec3 position = node().Position();
  // The first streaming frame starts at the node itself, so no streak comes from where it was
  // before a switch-off.
  if (!std::exchange(streaming_, true)) last_position_ = position;
  const float due = settings.rate * world().DeltaTime();
  // Spread over the way since the last frame, so that a fast ball leaves no gaps.
  for (owed_ += due; owed_ >= 1; owed_ -= 1) {
    // With 2 due and 0.5 carried over, `owed_` is 2.5: particles go 0.75 and 0.25 of a frame back,
    // and 0.5 stays owed.
    const float back = Fraction(owed_ - 1, due);
    Spawn(glm::mix(position, last_position_, back), now - back * world().DeltaTime());
  }
  last_position_ = position;
}

void ParticleEmitter::Collect(DrawList& list, const Mat4& placement) {
  material_.main_texture = settings.image ? settings.image : SoftDisc();
  material_.blend = settings.blend;
  const Vec3 base = settings.follows_node ? Vec3(placement[3]) : Vec3(0);
  const Vec3 right = settings.on_floor ? kRight : Vec3(list.camera_placement[0]);
  const Vec3 up = settings.on_floor ? kForward : Vec3(list.camera_placement[1]);
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(world().Time() - particle.born);
    // Later particles of a staggered burst are born in the future; they wait here undrawn but
    // already count towards `kMostParticles`.
    if (age < 0) continue;
    const float life = Fraction(age, particle.lifetime);
    const float half = glm::mix(settings.start_size, settings.end_size, life) / 2;
    const Vec2 turn = half * Vec2(std::cos(particle.spin * age), std::sin(particle.spin * age));
    const Vec3 center =
        base + particle.origin + (particle.velocity + settings.acceleration * (age / 2)) * age;
    list.AddSprite(material_, Mix(settings.start_color, settings.end_color, life), center,
                   right * turn.x + up * turn.y, up * turn.x - right * turn.y, settings.on_floor,
                   kRippleOrder);
  }
}

}  // namespace engine
