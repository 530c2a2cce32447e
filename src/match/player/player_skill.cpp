/*
 * Adds to a star player's charge, kept between 0 and `MaxAmount`, and updates his label if he has
 * one.
 */
#include "match/player/player_skill.h"

#include <algorithm>

#include "match/view/controls_view.h"

namespace match {

void PlayerSkill::AddAmount(int amount) {
  if (CriticalShoot && !isFull()) CriticalShoot->AddPoint(amount);
  CurrentAmount = std::clamp(CurrentAmount + amount, 0, MaxAmount);
  if (CriticalShoot) CriticalShoot->refresh();
}

}  // namespace match
