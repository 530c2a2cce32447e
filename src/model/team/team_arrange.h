/// Who stands in which of the seven lineup slots, as the server stores it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include "engine/json/record.h"

#include "model/player/player_class.h"

namespace model {

/// Each slot holds a player's `pk`, or is empty.
class TeamArrangeClass {
 public:
  std::string S;
  std::string OH1;
  std::string MB;
  std::string OP;
  std::string OH2;
  std::string L;
  /// The second middle blocker, who waits while the libero plays.
  std::string Out;

  void Set(const TeamArrangeClass& arrange) { *this = arrange; }
  bool Clone(const TeamArrangeClass& arrange);
  bool IsPlayerInArrange(const PlayerClass& player) const;
  /// Of two slots with the same player, the later one is emptied.
  void RemoveDuplicatePlayers();
  /// Whether every slot is filled.
  bool IsValid() const;
  bool IsEqual(const TeamArrangeClass& arrange) const { return *this == arrange; }
  bool operator==(const TeamArrangeClass&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamArrangeClass, (), (S, OH1, MB, OP, OH2, L, Out))

struct LineupSlot {
  std::string TeamArrangeClass::*pk;
  Post post;
};

inline constexpr int kLineupSize = 7;
/// In the order of a team's player list.
inline constexpr std::array<LineupSlot, kLineupSize> kLineupSlots = {{{&TeamArrangeClass::S, Post::S},
                                                                      {&TeamArrangeClass::OH1, Post::OH},
                                                                      {&TeamArrangeClass::MB, Post::MB},
                                                                      {&TeamArrangeClass::OP, Post::OP},
                                                                      {&TeamArrangeClass::OH2, Post::OH},
                                                                      {&TeamArrangeClass::L, Post::L},
                                                                      {&TeamArrangeClass::Out, Post::MB}}};

using ArrangeResponse = TeamArrangeClass;
using ChangeArrangeResponse = TeamArrangeClass;

struct ChangeArrangeRequest : TeamArrangeClass {
  /// The team's MMR.
  std::optional<int> overall;
};
BOOST_DESCRIBE_STRUCT(ChangeArrangeRequest, (TeamArrangeClass), (overall))

}  // namespace model
