/// One half of the court with the anchors of its formations and targets.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace match {

struct CourtLayout;

enum class CourtName { LeftSide, RightSide };

/// Its node and every anchor face the net.
class ArenaPoint final : public engine::Component {
 public:
  static ArenaPoint& Create(engine::Node& parent, match::CourtName half, const CourtLayout& layout);

  engine::Node& GetAttakPos(int turn_player_count, int index) const;
  engine::Node& GetSpakingPos(int index) const;
  /// From a defence pattern drawn anew at every call.
  engine::Node& GetDefencePos(int index) const;
  engine::Node& GetDefencePos(int pattern, int index) const;
  engine::Node& GetStartGamePos(int index) const;
  int DrawDefencePattern() const;

  /// Lines included.
  bool inArea(engine::Vec3 point) const;
  /// The net's plane belongs to both halves.
  bool InMySide(engine::Vec3 point) const { return EndLineX > 0 ? point.x >= 0 : point.x <= 0; }

  match::CourtName CourtName = CourtName::LeftSide;
  engine::Node* SRVPos = nullptr;
  /// The target of a good receive. Its first child is what the ball faces as it leaves the receiver.
  engine::Node* PasPos = nullptr;
  /// Set targets: right wing, left wing, quick and pipe.
  engine::Node* SpkPos0 = nullptr;
  engine::Node* SpkPos1 = nullptr;
  engine::Node* SpkPos2 = nullptr;
  engine::Node* SpkPos3 = nullptr;
  engine::Node* Attack = nullptr;
  engine::Node* SpakingPos = nullptr;
  engine::Node* Defence = nullptr;
  engine::Node* Defence1 = nullptr;
  engine::Node* Defence2 = nullptr;
  engine::Node* StartGame = nullptr;
  float EndLineX = 0;
  /// The heading at which this half's players face the net.
  float DirectionAngle = 0;
  std::array<engine::Node*, 2> SubstitutionPoint{};

 private:
  void AddAnchors(const CourtLayout& layout);
};

}  // namespace match
