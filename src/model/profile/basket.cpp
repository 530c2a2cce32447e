/*
 * Picks the pack a basket gives and tells whether the day's openings are used up.
 */
#include "model/profile/basket.h"

#include "model/profile/profile_handler.h"

namespace model {

std::string BallBasketDataConfigResponse::GetpackCycle(int basket) const {
  // The cycle repeats: with three packs, basket 4 gives index 1. The empty check prevents a modulo
  // by zero.
  return packCycle.empty() ? std::string() : packCycle[static_cast<std::size_t>(basket) % packCycle.size()];
}

bool BasketClass::IsDayLimit(const BallBasketDataConfigResponse& rules) const {
  if (UserProfile().booster.IsBoosterActive(BoosterKey::UnlimitBasket))
    return dayBasket >= rules.boosterLimit;
  // The total in `basket` decides which limit today's count meets.
  return dayBasket >= (basket < rules.firstDayLimit ? rules.firstDayLimit : rules.dayLimit);
}

}  // namespace model
