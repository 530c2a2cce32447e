/*
 * Records where the node has been and draws a ribbon through those points, turned to the camera.
 * LateUpdate drops expired points at the front and adds new ones at the back, which keeps them in
 * order of age; Collect spans each neighbouring pair with a quad.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kShortestSegment = 0.02f;
/// Further than this in one frame, the node was put somewhere else rather than moved.
constexpr float kLongestSegment = 5;
/// The middle row of the soft disc gives the ribbon soft edges.
constexpr Vec4 kAcrossTheDisc(1, 0, 0, 0.5f);

}  // namespace

void TrailRenderer::LateUpdate() {
  const double now = world().Time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  const Vec3 position = node().Position();
  // An empty trail counts as having moved just far enough, so its first point is stored.
  const float moved = points_.empty() ? kShortestSegment : glm::distance(points_.back().position, position);
  if (moved > kLongestSegment) Clear();
  if (moved >= kShortestSegment) points_.push_back({position, now});
}

void TrailRenderer::Collect(DrawList& list, const Mat4& /*world*/) {
  SpriteQuad quad{.tiling_offset = kAcrossTheDisc};
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec3 at = points_[i].position;
    const Vec3 along =
        points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
    const Vec3 across = glm::cross(along, at - Vec3(list.camera_placement[3]));
    const float age = Fraction(static_cast<float>(world().Time() - points_[i].born), time);
    // A lone point has no direction and gets zero width, as normalizing a zero vector would fail.
    // At half its life a point keeps 0.75 of the width.
    const Vec3 half = across == Vec3(0) ? across : glm::normalize(across) * (width * (1 - age * age) / 2);
    // The previous point's edge is reused, so quads meet without gaps.
    quad.corners = {quad.corners[2], quad.corners[3], at - half, at + half};
    quad.bottom_color = std::exchange(quad.top_color, Mix(start_color, end_color, age));
    if (i > 0) list.sprites.push_back({quad, &SoftDisc(), blend});
  }
}

}  // namespace engine
