/// A sphere that flies on exact parabolas and bounces off the colliders of its physics space.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/collider.h"

namespace engine {

struct Contact {
  Collider& other;
  std::string_view tag;
  Vec3 point;
  /// From the other collider towards the sphere.
  Vec3 normal;
};

/// Contacts are found in the fixed steps; between them the node is drawn where the flight is at the frame's
/// time. It starts kinematic.
class SphereBody final : public Component {
 public:
  explicit SphereBody(float radius) : radius_(radius) {}

  /// Starts a flight from where the node is now. `spin` is only drawn: an axis times radians a second.
  void Launch(Vec3 velocity, Vec3 acceleration, Vec3 spin = Vec3(0));
  /// A kinematic body stays where its node is put and meets nothing. Released, it falls from rest under
  /// the acceleration of its last flight.
  void SetKinematic(bool kinematic);
  bool IsKinematic() const { return kinematic_; }
  Vec3 Velocity() const;
  void IgnoreCollision(const Collider& other, bool ignore);

  /// Raised after the bounce, with the node at the place of contact; a listener may launch or hold it.
  Signal<const Contact&> OnContact;
  Signal<const Contact&> OnTrigger;

  /// The shares of its speed that a bounce leaves across and along the surface.
  float bounciness = 0.6f;
  float slide = 0.75f;

 protected:
  void Awake() override;
  void PhysicsStep() override;
  void Update() override;

 private:
  struct Hit {
    Collider* collider;
    SweepHit sweep;
  };

  double Now() const;
  Parabola UnsweptPath() const { return flight_.From(static_cast<float>(swept_until_ - flight_start_)); }
  void BeginFlight(const Parabola& flight);
  std::optional<Hit> FirstHit(const Parabola& path, float duration) const;
  void Meet(const Hit& hit);
  void Bounce(const Contact& contact);
  void Roll();

  float radius_;
  Ref<PhysicsSpace> space_;
  Parabola flight_;
  Vec3 acceleration_{0, -9.81f, 0};
  Vec3 spin_{0};
  double flight_start_ = 0;
  double swept_until_ = 0;
  bool kinematic_ = true;
  bool rolling_ = false;
  bool sweeping_ = false;
  std::vector<Ref<const Collider>> ignored_;
  std::vector<Ref<const Collider>> touching_;
};

}  // namespace engine
