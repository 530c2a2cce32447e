/// The price a discounted entry had before.
#pragma once

namespace screens {

/// (price / (100 - discount)) x 100 in whole numbers, as the shop has always shown it. Where that rounds
/// down to no more than the price itself (49 at 20 % gives 0), the multiplication comes first.
constexpr int FormerPrice(int price, int discount) {
  if (discount >= 100) return 0;
  const int rest = 100 - discount;
  const int former = price / rest * 100;
  return former > price ? former : price * 100 / rest;
}

}  // namespace screens
