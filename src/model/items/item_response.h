/// One earned or spent thing as the server reports it, and lists of them split into packs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"

#include "model/items/booster.h"
#include "model/items/currency.h"
#include "model/items/game_item.h"

namespace model {

struct ItemExtradataResponse {
  /// The template of a card.
  std::string player_id;
  std::string pk;
  bool is_new = false;
  std::string challenge_id;
  std::string quest_id;
  std::optional<BoosterClass> booster;
};
BOOST_DESCRIBE_STRUCT(ItemExtradataResponse, (), (player_id, pk, is_new, challenge_id, quest_id, booster))

/// A total sent as null is as unreadable as a mistyped one: neither may stand for 0.
struct TotalJsonConverter {
  static int ReadJson(engine::json::Reader& reader, const engine::json::Value& value) {
    if (value.IsNull()) value.FailAs("a total");
    return engine::json::ReadAs<int>(reader, value);
  }
  static void WriteJson(engine::json::Writer& writer, int total) { WriteValue(writer, total); }
};

class ItemResponse {
 public:
  static constexpr int kLoose = -1;

  /// The pack that the entry belongs to, or `kLoose`.
  int index = 0;
  /// The `ShopSku` name of that pack.
  std::string name;
  CurrencyType type = CurrencyType::None;
  /// The change.
  int amount = 0;
  std::optional<ItemExtradataResponse> extra_data;
  std::optional<GameItemProfileResponse> game_item_data;
  /// The total after the change.
  int current_value = 0;

  ItemResponse() = default;
  ItemResponse(CurrencyType currency, int total) : type(currency), current_value(total) {}
  ItemResponse(CurrencyType currency, int change, int total,
               std::optional<ItemExtradataResponse> extra = std::nullopt)
      : type(currency), amount(change), extra_data(std::move(extra)), current_value(total) {}

  /// True the first time only, for this entry and all its copies together: an entry takes effect once,
  /// however many screens it passes through.
  bool ClaimEffect() const { return !claimed_ || !std::exchange(*claimed_, true); }

  /// False when the server sent a total that could not be read, null included; it then leaves the user's
  /// total alone. An absent total reads as 0, as the server always sends one.
  bool HasTotal() const { return !total_unreadable_; }

  void OnJsonError(std::string_view member) {
    if (member == "type") type = CurrencyType::None;
    if (member == "current_value") total_unreadable_ = true;
  }

  using JsonConverters =
      engine::json::Converters<engine::json::Convert<&ItemResponse::current_value, TotalJsonConverter>>;

 private:
  std::shared_ptr<bool> claimed_ = std::make_shared<bool>(false);
  bool total_unreadable_ = false;
};
BOOST_DESCRIBE_STRUCT(ItemResponse, (),
                      (index, name, type, amount, extra_data, game_item_data, current_value))

using ItemList = std::vector<ItemResponse>;

class ItemResponseHandler {
 public:
  ItemList ItemCollection;

  ItemResponseHandler() = default;
  explicit ItemResponseHandler(ItemList items) : ItemCollection(std::move(items)) {}

  /// One list a pack, in the order of their first entries; loose entries are left out.
  std::vector<ItemList> GetPacks() const;
  /// The first loose entry of that currency.
  std::optional<ItemResponse> GetCoins() const { return Loose(CurrencyType::Coin); }
  std::optional<ItemResponse> GetGems() const { return Loose(CurrencyType::Gem); }

 private:
  std::optional<ItemResponse> Loose(CurrencyType type) const;
};

}  // namespace model
