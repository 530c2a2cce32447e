/// A ribbon behind a moving node, narrowing and fading with age.
#pragma once

#include <deque>

#include "engine/render/draw_list.h"

namespace engine {

/// Switching it or its node off clears it.
class TrailRenderer final : public Drawable {
 public:
  bool emitting = true;
  /// Game seconds that a point lasts.
  float time = 0.3f;
  float width = 0.2f;
  Color start_color = kWhite.WithAlpha(0.7f);
  Color end_color = kWhite.WithAlpha(0);
  BlendMode blend = BlendMode::Transparent;

  void Clear() { points_.clear(); }
  int PointCount() const { return static_cast<int>(points_.size()); }

  void Collect(DrawList& list, const Mat4& world) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vec3 position;
    double born;
  };

  std::deque<Point> points_;
};

}  // namespace engine
