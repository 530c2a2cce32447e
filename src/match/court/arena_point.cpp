/*
 * Builds the anchor nodes of one court half from a layout written for the left half, and answers
 * position queries from them. The right half gets the same points with some signs changed, so one
 * set of data serves both. The getters find anchors by child index, so the order in which the
 * children are created must match the order of the layout.
 */
#include "match/court/arena_point.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "match/court/court_layout.h"

namespace match {

using engine::Node;
using engine::Vec3;

namespace {

constexpr int kDefencePatterns = 3;

/// `mirror` turns a point of the left half into the point of this half.
Node& AddAnchor(Node& parent, std::string name, Vec3 point, Vec3 mirror) {
  Node& anchor = parent.AddChild(std::move(name));
  // The point is set in world space, so the heading of the half's node does not shift it; the
  // anchor only inherits that heading.
  anchor.SetPosition(point * mirror);
  return anchor;
}

Node& AddFormation(Node& parent, std::string name, const CourtLayout::Formation& points, Vec3 mirror) {
  Node& group = parent.AddChild(std::move(name));
  for (std::size_t i = 0; i < points.size(); ++i)
    AddAnchor(group, fmt::format("Pos{}", i), points[i], mirror);
  return group;
}

}  // namespace

ArenaPoint& ArenaPoint::Create(Node& parent, match::CourtName half, const CourtLayout& layout) {
  const bool left = half == CourtName::LeftSide;
  auto& arena = parent.AddChild(left ? "ArenaPointA" : "ArenaPointB").Add<ArenaPoint>();
  arena.CourtName = half;
  arena.EndLineX = left ? -kHalfLength : kHalfLength;
  arena.DirectionAngle = left ? 90.0f : 270.0f;
  // The node is turned before it has anchors, because a later turn would swing their world
  // positions around it.
  arena.node().SetEulerAngles({0, arena.DirectionAngle, 0});
  arena.AddAnchors(layout);
  return arena;
}

void ArenaPoint::AddAnchors(const CourtLayout& layout) {
  const float sign = CourtName == CourtName::LeftSide ? 1.0f : -1.0f;
  // For the right half this is a half turn about the court's middle: (-3, 0, 2) becomes (3, 0,
  // -2), which keeps each player's left and right.
  const Vec3 turned{sign, 1, sign};
  SRVPos = &AddAnchor(node(), "SRVPos", layout.SRVPos, turned);
  PasPos = &AddAnchor(node(), "PasPos", layout.PasPos, turned);
  AddAnchor(*PasPos, "Look", layout.PasLookPos, turned);
  SpkPos0 = &AddAnchor(node(), "SpkPos0", layout.SpkPos[0], turned);
  SpkPos1 = &AddAnchor(node(), "SpkPos1", layout.SpkPos[1], turned);
  SpkPos2 = &AddAnchor(node(), "SpkPos2", layout.SpkPos[2], turned);
  SpkPos3 = &AddAnchor(node(), "SpkPos3", layout.SpkPos[3], turned);
  Attack = &node().AddChild("Attack");
  for (const auto& rotation : layout.Attack) {
    // The count is read before the group is added, so the names run from Turn0 to Turn5, the same
    // numbers that GetAttakPos takes.
    AddFormation(*Attack, fmt::format("Turn{}", Attack->ChildCount()), rotation, turned);
  }
  SpakingPos = &AddFormation(node(), "SpakingPos", layout.SpakingPos, turned);
  Defence = &AddFormation(node(), "Defence", layout.Defence[0], turned);
  Defence1 = &AddFormation(node(), "Defence1", layout.Defence[1], turned);
  Defence2 = &AddFormation(node(), "Defence2", layout.Defence[2], turned);

  // Both teams line up along the same side line, where the camera is.
  const Vec3 reflected{sign, 1, 1};
  StartGame = &AddFormation(node(), "StartGame", layout.StartGame, reflected);
  for (std::size_t i = 0; i < SubstitutionPoint.size(); ++i) {
    SubstitutionPoint[i] = &AddAnchor(node(), "SubstitutionPoint", layout.SubstitutionPoint[i], reflected);
  }
}

Node& ArenaPoint::GetAttakPos(int turn_player_count, int index) const {
  return Attack->Child(turn_player_count).Child(index);
}

Node& ArenaPoint::GetSpakingPos(int index) const { return SpakingPos->Child(index); }

// To place a whole team in one pattern, draw it once and pass it to the other overload.
Node& ArenaPoint::GetDefencePos(int index) const { return GetDefencePos(DrawDefencePattern(), index); }

Node& ArenaPoint::GetDefencePos(int pattern, int index) const {
  // Every pattern but 0 and 1 gives Defence2.
  return (pattern == 0 ? Defence : pattern == 1 ? Defence1 : Defence2)->Child(index);
}

Node& ArenaPoint::GetStartGamePos(int index) const { return StartGame->Child(index); }

int ArenaPoint::DrawDefencePattern() const { return world().random().Range(0, kDefencePatterns); }

bool ArenaPoint::inArea(Vec3 point) const {
  // InMySide settles the sign of x, so absolute values are enough for the lines: on the left half
  // x runs from -9 to 0.
  return InMySide(point) && std::abs(point.x) <= kHalfLength && std::abs(point.z) <= kHalfWidth;
}

}  // namespace match
