/*
 * Builds a marker with three spots beside the net. The spots are children with local positions, so
 * one call of Sync places all three for either half.
 */
#include "match/court/blk_pos.h"

#include "engine/base/log.h"
#include "match/court/court_layout.h"

namespace match {
namespace {

constexpr float kCoveredDistance = 2;

}  // namespace

BLKPos& BLKPos::Create(engine::Node& parent, const CourtLayout& layout) {
  auto& marker = parent.AddChild("BLKPos").Add<BLKPos>();
  const auto add_spot = [&](const char* name, float to_the_right) {
    engine::Node& spot = marker.node().AddChild(name);
    spot.SetLocalPosition({to_the_right, 0, -layout.BlockerDepth});
    return &spot;
  };
  marker.Cpos = add_spot("Cpos", 0);
  marker.Lpos = add_spot("Lpos", -layout.BlockerSpacing);
  marker.Rpos = add_spot("Rpos", layout.BlockerSpacing);
  return marker;
}

void BLKPos::Sync(float heading, float z) {
  node().SetPosition({0, 0, z});
  node().SetEulerAngles({0, heading, 0});
}

bool BLKPos::inMyFront(engine::Vec3 pos) const {
  const float distance = std::abs(node().Position().z - pos.z);
  engine::LogInfo("inMyFront:{}", distance);
  // Only the distance along the net counts: with the marker at z = 3, a hitter at z = 1.5 is
  // covered and one at z = 1 is not.
  return distance < kCoveredDistance;
}

}  // namespace match
