/*
 * Sorts the server's flat list of entries into packs and finds loose ones by currency. Indices 2,
 * -1, 0, 2 give two packs: both entries of 2, then the one of 0.
 */
#include "model/items/item_response.h"

#include "model/look_up.h"

namespace model {

std::vector<ItemList> ItemResponseHandler::GetPacks() const {
  std::vector<ItemList> packs;
  for (const ItemResponse& item : ItemCollection) {
    if (item.index < 0) continue;
    const auto pack =
        std::ranges::find(packs, item.index, [](const ItemList& list) { return list[0].index; });
    (pack == packs.end() ? packs.emplace_back() : *pack).push_back(item);
  }
  return packs;
}

std::optional<ItemResponse> ItemResponseHandler::Loose(CurrencyType type) const {
  return FindCopy(ItemCollection, [&](const ItemResponse& item) {
    return item.index == ItemResponse::kLoose && item.type == type;
  });
}

}  // namespace model
