/*
 * Draws shadows as flat see-through sprites just above y = 0, which it takes for the floor. At
 * high quality a figure with `by_limb` set gets a slanted ellipse for each limb that is not too
 * small; otherwise there is one round disc, straight below the first limb or the node. Limb
 * centres and axes are used as they stand, so they must already be in the subject's space.
 */
#include "engine/render/effects/floor_shadow.h"

#include <cmath>

#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/figure/skeleton.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Color kShade = Color::Hex(0x0A0C24);
constexpr float kLift = 0.012f;

// A round shadow spreads and pales with height, but never vanishes: it tells where the ball is.
constexpr float kRoundOpacity = 0.55f;
// Reached at (0.55 - 0.32) / 0.05 = 4.6 m; above that only the size goes on changing.
constexpr float kRoundPalest = 0.32f;
constexpr float kRoundPalingPerMetre = 0.05f;
constexpr float kRoundSpreadPerMetre = 0.08f;

/// How far along the floor a shadow moves for each metre of height, away from the key light.
constexpr Vec2 kSlant(0.16f, 0.22f);
constexpr float kLimbOpacity = 0.3f;
constexpr float kLimbPalingPerMetre = 0.9f;
constexpr float kLimbSpread = 1.7f;
constexpr float kBlur = 0.05f;
constexpr float kBlurPerMetre = 0.035f;
constexpr float kSmallestLimb = 0.06f;

Vec2 OnFloor(Vec3 point) { return Vec2(point.x, point.z) + kSlant * point.y; }

/// The half axes of the ellipse that a limb's ellipsoid covers on the floor.
std::pair<Vec2, Vec2> Outline(const Skeleton::Limb& limb, float blur) {
  // Sums the outer products of the flattened half axes; the square roots of that matrix's
  // eigenvalues are the ellipse's half axes. The squared blur on the diagonal gives even a limb
  // seen edge-on some width.
  float xx = blur * blur, zz = xx, xz = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec2 flat = OnFloor(limb.axes[axis]);
    xx += flat.x * flat.x;
    zz += flat.y * flat.y;
    xz += flat.x * flat.y;
  }
  // Flattened axes (0.3, 0) and (0, 0.1) with a blur of 0.05 give xx = 0.0925 and zz = 0.0125, so
  // an angle of 0 and half axes of about 0.304 and 0.112.
  const float angle = std::atan2(2 * xz, xx - zz) / 2;
  const float mean = (xx + zz) / 2;
  const float difference = std::hypot((xx - zz) / 2, xz);
  const Vec2 along(std::cos(angle), std::sin(angle));
  return {along * std::sqrt(mean + difference), Vec2(-along.y, along.x) * std::sqrt(mean - difference)};
}

}  // namespace

FloorShadow::FloorShadow(float radius) : radius_(radius) {
  material_.main_texture = SoftDisc();
  material_.blend = BlendMode::Transparent;
}

void FloorShadow::Collect(DrawList& list, const Mat4& world) {
  const Skeleton* skeleton = node().Get<Skeleton>();
  if (skeleton && by_limb && list.high_quality) {
    for (const Skeleton::Limb& limb : skeleton->Limbs()) {
      // This is the length of the axes' sum: three perpendicular half axes of 0.03 give 0.052, and
      // that limb is skipped.
      if (glm::length(limb.axes * Vec3(1)) < kSmallestLimb) continue;
      const float height = std::max(limb.center.y, 0.0f);
      const auto [major, minor] = Outline(limb, kBlur + kBlurPerMetre * height);
      AddEllipse(list, OnFloor(limb.center), major * kLimbSpread, minor * kLimbSpread,
                 kLimbOpacity / (1 + kLimbPalingPerMetre * height));
    }
    return;
  }
  const Vec3 above = skeleton && !skeleton->Limbs().empty() ? skeleton->Limbs()[0].center : Vec3(world[3]);
  // A centre below the floor counts as height 0, so the disc gets no smaller or darker than it is
  // at the floor.
  const float height = std::max(above.y, 0.0f);
  const float radius = radius_ * glm::length(world[0]) * (1 + kRoundSpreadPerMetre * height);
  AddEllipse(list, {above.x, above.z}, {radius, 0}, {0, radius},
             std::max(kRoundPalest, kRoundOpacity - kRoundPalingPerMetre * height));
}

void FloorShadow::AddEllipse(DrawList& list, Vec2 center, Vec2 major, Vec2 minor, float opacity) const {
  list.AddSprite(material_, kShade.WithAlpha(opacity), {center.x, kLift, center.y}, {major.x, 0, major.y},
                 {minor.x, 0, minor.y}, true);
}

}  // namespace engine
