/*
 * Checks and repairs a lineup by walking kLineupSlots, whose member pointers let one loop reach
 * all the named slots.
 */
#include "model/team/team_arrange.h"

#include <algorithm>
#include <set>

namespace model {

bool TeamArrangeClass::Clone(const TeamArrangeClass& arrange) {
  Set(arrange);
  return true;
}

bool TeamArrangeClass::IsPlayerInArrange(const PlayerClass& player) const {
  return std::ranges::any_of(kLineupSlots,
                             [&](const LineupSlot& slot) { return this->*slot.pk == player.pk; });
}

void TeamArrangeClass::RemoveDuplicatePlayers() {
  std::set<std::string> placed;
  for (const LineupSlot& slot : kLineupSlots) {
    // Slot order decides who stays: a player in both OH1 and L keeps OH1. The emptied slot then
    // makes IsValid false.
    if (!placed.insert(this->*slot.pk).second) (this->*slot.pk).clear();
  }
}

bool TeamArrangeClass::IsValid() const {
  return std::ranges::none_of(kLineupSlots, [&](const LineupSlot& slot) { return (this->*slot.pk).empty(); });
}

}  // namespace model
