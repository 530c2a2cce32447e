/*
 * Moves a sphere along exact flight curves that are cut at each contact. `flight_` and
 * `flight_start_` tell where it is at a given time, and `swept_until_` marks how far collisions
 * have been settled. The fixed step carries that mark from hit to hit, and each bounce or roll
 * starts a new flight there. The frame update only draws the node ahead of the mark and leaves the
 * flight alone.
 */
#include "engine/physics/sphere_body.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// A sphere wedged between colliders goes on in the next step.
constexpr int kMostHitsPerStep = 8;
/// A bounce off the floor slower than this becomes a roll.
constexpr float kRestSpeed = 0.4f;
/// The share of its speed that a rolling sphere keeps each fixed step.
constexpr float kRollKeep = 0.98f;

bool Lists(const std::vector<Ref<const Collider>>& list, const Collider* collider) {
  return std::any_of(list.begin(), list.end(), [&](const Collider* listed) { return listed == collider; });
}

}  // namespace

void SphereBody::Awake() { space_ = node().GetInParent<PhysicsSpace>(); }

void SphereBody::Launch(Vec3 velocity, Vec3 acceleration, Vec3 spin) {
  kinematic_ = false;
  rolling_ = false;
  acceleration_ = acceleration;
  spin_ = spin;
  BeginFlight({node().Position(), velocity, acceleration});
}

void SphereBody::SetKinematic(bool kinematic) {
  if (kinematic_ && !kinematic) Launch(Vec3(0), acceleration_);
  kinematic_ = kinematic;
}

Vec3 SphereBody::Velocity() const {
  return kinematic_ ? Vec3(0) : flight_.VelocityAt(static_cast<float>(Now() - flight_start_));
}

void SphereBody::IgnoreCollision(const Collider& other, bool ignore) {
  std::erase_if(ignored_, [&](const Collider* listed) { return !listed || listed == &other; });
  if (ignore) ignored_.emplace_back(&other);
}

// For a contact's listeners the present is the moment of the contact, not the end of its step.
double SphereBody::Now() const { return sweeping_ ? swept_until_ : world().Time(); }

void SphereBody::BeginFlight(const Parabola& flight) {
  flight_ = flight;
  // During a sweep `Now()` is `swept_until_` itself, so only the flight's clock restarts; outside
  // one, the mark jumps to the world's time.
  flight_start_ = swept_until_ = Now();
}

void SphereBody::PhysicsStep() {
  if (kinematic_) return;
  const Vec3 center = UnsweptPath().origin;
  // A box stays listed until the sphere is clear of it, because `SweepBox` reports a hit at time 0
  // for a sphere in touch, and a single contact would use up the step's hits.
  std::erase_if(touching_, [&](const Collider* other) { return !other || !other->Holds(center, radius_); });
  sweeping_ = true;
  for (int hits = 0; hits < kMostHitsPerStep && !kinematic_ && swept_until_ < world().Time(); ++hits) {
    // Each pass sweeps what is left: in a step from 1.00 to 1.02 s, a hit after 0.005 s leaves
    // 0.015 s for the next pass.
    const std::optional<Hit> hit = FirstHit(UnsweptPath(), static_cast<float>(world().Time() - swept_until_));
    swept_until_ = hit ? swept_until_ + hit->sweep.time : world().Time();
    node().SetPosition(UnsweptPath().origin);
    if (hit) Meet(*hit);
  }
  // `sweeping_` must still be set here, so that the new flight starts at `swept_until_`, the time
  // its origin belongs to.
  if (rolling_ && !kinematic_) Roll();
  sweeping_ = false;
}

void SphereBody::Update() {
  if (kinematic_) return;
  const Parabola path = UnsweptPath();
  const auto ahead = static_cast<float>(world().Time() - swept_until_);
  // It is never drawn past an obstacle that the next step will find.
  const std::optional<Hit> hit = FirstHit(path, ahead);
  node().SetPosition(path.At(hit && !hit->collider->is_trigger ? hit->sweep.time : ahead));
  if (const float rate = glm::length(spin_); rate > 0) {
    node().SetRotation(
        glm::normalize(glm::angleAxis(rate * world().DeltaTime(), spin_ / rate) * node().Rotation()));
  }
}

std::optional<SphereBody::Hit> SphereBody::FirstHit(const Parabola& path, float duration) const {
  std::optional<Hit> first;
  if (!space_) return first;
  for (Collider* collider : space_->Colliders()) {
    if (!collider || Lists(ignored_, collider) || Lists(touching_, collider)) continue;
    const std::optional<SweepHit> sweep = collider->Sweep(path, radius_, duration);
    if (sweep && (!first || sweep->time < first->sweep.time)) first = Hit{collider, *sweep};
  }
  return first;
}

void SphereBody::Meet(const Hit& hit) {
  Collider& other = *hit.collider;
  const Contact contact{other, other.TagAt(hit.sweep.point), hit.sweep.point, hit.sweep.normal};
  const bool is_floor = dynamic_cast<FloorCollider*>(&other) != nullptr;
  if (!is_floor) touching_.emplace_back(&other);
  if (other.is_trigger) return OnTrigger.Raise(contact);
  Bounce(contact);
  // With the default `bounciness`, a landing at 0.6 m/s leaves 0.36 and rolls, while one at 1 m/s
  // leaves 0.6 and bounces.
  if (is_floor && flight_.velocity.y < kRestSpeed) {
    rolling_ = true;
    Roll();
  }
  OnContact.Raise(contact);
}

void SphereBody::Bounce(const Contact& contact) {
  Parabola path = UnsweptPath();
  const float approach = glm::dot(path.velocity, contact.normal);
  if (approach < 0) {
    const Vec3 across = contact.normal * approach;
    // On a floor, (3, -5, 0) with the default shares becomes (2.25, 3, 0): 3 * 0.75 along the
    // surface and 5 * 0.6 back out of it.
    path.velocity = (path.velocity - across) * slide - across * bounciness;
    spin_ = glm::cross(contact.normal, path.velocity) / radius_;
  }
  BeginFlight(path);
}

void SphereBody::Roll() {
  const Parabola path = UnsweptPath();
  // With neither fall nor climb the root in `SweepFloor` is 0 / 0, which its range test rejects,
  // so a rolling sphere does not meet the floor again.
  BeginFlight({path.origin, Vec3(path.velocity.x, 0, path.velocity.z) * kRollKeep, Vec3(0)});
  spin_ = glm::cross(kUp, flight_.velocity) / radius_;
}

}  // namespace engine
