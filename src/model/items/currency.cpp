/*
 * Works back from a discounted price to the one before the discount.
 */
#include "model/items/currency.h"

#include <cstdint>

namespace model {

int CostShopClass::PriceBeforeDiscount() const {
  const int paid = 100 - discount;
  if (paid <= 0) return 0;
  // 1000 at 20 %: 1000 / 80 is 12, so 1200 is shown, not 1250.
  const int shown = price / paid * 100;
  if (shown > price) return shown;
  return static_cast<int>(std::int64_t{price} * 100 / paid);
}

}  // namespace model
