/// Short-lived sprites thrown from a node in the 3D world, in bursts or as a stream.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Switching it or its node off removes its particles. They live on game time.
class ParticleEmitter final : public Drawable {
 public:
  struct Settings {
    /// A soft disc when null.
    ImagePtr image;
    BlendMode blend = BlendMode::Additive;
    /// Particles a second for as long as it is switched on.
    float rate = 0;
    // Each particle draws from between the two values.
    Vec2 lifetime{0.5f};
    Vec2 speed{0};
    /// Degrees a second.
    Vec2 spin{0};
    /// Degrees away from the node's up direction; 180 throws every way.
    float spread = 180;
    /// How far from the node a particle may start.
    float radius = 0;
    Vec3 acceleration{0};
    float start_size = 0.2f;
    float end_size = 0.2f;
    Color start_color = kWhite;
    Color end_color = kWhite.WithAlpha(0);
    /// Lies flat like a ripple instead of facing the camera.
    bool on_floor = false;
    /// Moves with the node instead of staying behind.
    bool follows_node = false;
    /// Seconds between the particles of one burst.
    float stagger = 0;
  };

  explicit ParticleEmitter(Settings initial) : settings(std::move(initial)) {}

  Settings settings;

  void Emit(int count);
  void Clear() { particles_.clear(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Collect(DrawList& list, const Mat4& world) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// Its whole flight follows from its birth, so nothing is simulated while it is not drawn.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    double born;
    float lifetime;
    float spin;
  };

  void Spawn(Vec3 position, double born);

  std::vector<Particle> particles_;
  Material material_;
  float owed_ = 0;
  Vec3 last_position_{0};
  bool streaming_ = false;
};

}  // namespace engine
