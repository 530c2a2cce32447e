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

int ItemResponseHandler::GetPacksNumber() const {
  int highest = ItemResponse::kLoose;
  for (const ItemResponse& item : ItemCollection) highest = std::max(highest, item.index);
  return highest + 1;
}

std::vector<ItemList> ItemResponseHandler::GetPacksByIndex() const {
  std::vector<ItemList> packs(static_cast<std::size_t>(GetPacksNumber()));
  for (ItemList& pack : GetPacks()) packs[static_cast<std::size_t>(pack[0].index)].swap(pack);
  return packs;
}

std::optional<ItemResponse> ItemResponseHandler::Loose(CurrencyType type) const {
  return FindCopy(ItemCollection, [&](const ItemResponse& item) {
    return item.index == ItemResponse::kLoose && item.type == type;
  });
}

}  // namespace model
