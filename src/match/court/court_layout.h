/// The court's measures, and its anchors as read from "tuning/court.json".
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Assets;
}

namespace match {

/// Metres. The net stands on x = 0, and team A plays on the half x < 0.
inline constexpr float kHalfLength = 9;
inline constexpr float kHalfWidth = 4.5f;
/// A ball that touches the floor up to here is on the end line.
inline constexpr float kEndLineEdge = 9.05f;
inline constexpr float kNetTop = 2.43f;
inline constexpr float kNetBottom = 1.43f;
inline constexpr float kNetHalfWidth = 4.75f;
inline constexpr float kBallRadius = 0.14f;
/// How far from the middle the left and the right lane lie, for aiming and blocking.
inline constexpr float kLaneOffset = 3;
inline constexpr int kCourtPlayers = 6;

/// What the ball can meet.
namespace tag {
inline constexpr std::string_view kCourt = "Court";
inline constexpr std::string_view kOut = "Out";
inline constexpr std::string_view kNet = "TOR";
inline constexpr std::string_view kUnderNet = "UnderNet";
inline constexpr std::string_view kHand = "Hand";
inline constexpr std::string_view kBlock = "BLK";
}  // namespace tag

/// The anchors of the left half, in world coordinates.
struct CourtLayout {
  using Formation = std::array<engine::Vec3, kCourtPlayers>;

  static const CourtLayout& Load(engine::Assets& assets);

  engine::Vec3 SRVPos;
  engine::Vec3 PasPos;
  /// What the ball faces as it leaves the receiver, and so where a deflected receive flies.
  engine::Vec3 PasLookPos;
  std::array<engine::Vec3, 4> SpkPos;
  std::array<Formation, kCourtPlayers> Attack;
  Formation SpakingPos;
  std::array<Formation, 3> Defence;
  Formation StartGame;
  std::array<engine::Vec3, 2> SubstitutionPoint;
  float BlockerDepth;
  float BlockerSpacing;
  float JoysticPressSpeed;
  /// The contact volumes of a player of 170 cm: around each hand, and around the raised arms of a block.
  engine::Vec3 HandColliderSize;
  engine::Vec3 BlockColliderSize;
  engine::Vec3 BlockColliderCenter;
};

}  // namespace match
