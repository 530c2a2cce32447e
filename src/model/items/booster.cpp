/*
 * Judges boosters by the server's clock, read afresh on each call, so one runs out without being
 * removed from the list.
 */
#include "model/items/booster.h"

#include "core/services/unix_time_ctrl.h"
#include "model/look_up.h"

namespace model {
namespace {

// Without a clock the time is 0, and a booster with a positive expiry counts as active.
int ServerNow() { return core::UnixTimeCtrl::ins ? core::UnixTimeCtrl::ins->Now_unix : 0; }

}  // namespace

int BoosterClass::ToEnd() const { return static_cast<int>(std::int64_t{expires_at} - ServerNow()); }

std::optional<BoosterClass> BoosterProfile::Get(BoosterKey key) const {
  return FindCopy(BoosterCollection, [&](const BoosterClass& booster) {
    // Strict: a booster is over in the very second of expires_at.
    return booster.booster_key == key && booster.expires_at > ServerNow();
  });
}

bool BoosterProfile::IsBoosterActive(const std::vector<BoosterKey>& keys) const {
  return std::ranges::any_of(keys, [&](BoosterKey key) {
    return IsBoosterActive(key) || (key == BoosterKey::Point2x && IsBoosterActive(BoosterKey::WinPrize2x));
  });
}

}  // namespace model
