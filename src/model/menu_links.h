/// What the model asks of the menus. A screen implements one of these and provides it to the world; while
/// none does, the defaults show nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/upward.h"
#include "engine/base/ref.h"
#include "model/api/league_records.h"
#include "model/items/item_response.h"
#include "model/items/prize.h"

namespace engine {
class Node;
}

namespace model {

/// The headers of the home, club, career and league menus.
class HeaderCounters {
 public:
  virtual ~HeaderCounters() = default;

  /// Animated, without delay: `Coin` and `Gem` in all four headers, `Cup` in all but the club's.
  virtual void Count(CurrencyType /*type*/, int /*from*/, int /*to*/) {}
  /// Animates the home header's level bar.
  virtual void ShowLevel(int /*level*/, int /*xp*/, int /*needed_xp*/) {}
  /// Flies icons from the default start: `Coin`, `Gem` and `Cup` to the home header, `Ball` to the basket;
  /// to `stand_in` instead while the counter of that kind is not in sight (another menu covers it).
  virtual void Collect(CurrencyType /*type*/, int /*count*/, engine::Node* /*stand_in*/) {}
  void Collect(CurrencyType type, int count) { Collect(type, count, nullptr); }
};

class LevelUpPrompt {
 public:
  virtual ~LevelUpPrompt() = default;

  virtual void ShowPopup(engine::Action on_confirm) { engine::Call(std::move(on_confirm)); }
};

class PackOpener {
 public:
  virtual ~PackOpener() = default;

  virtual void ShowMultiPackPopup(const ItemList& /*items*/, engine::Action on_close) {
    engine::Call(std::move(on_close));
  }
};

class ShopPrices {
 public:
  virtual ~ShopPrices() = default;

  /// By the exact name of a `ShopSku`; nothing when the shop has no such entry.
  virtual std::optional<CostShopClass> PriceOf(std::string_view /*sku*/) const { return std::nullopt; }
};

class CoinShop {
 public:
  virtual ~CoinShop() = default;

  /// Changes to the shop and slides to its coins.
  virtual void OpenCoinSection() {}
};

/// The queue of prizes that the server has granted.
class PrizeQueue {
 public:
  virtual ~PrizeQueue() = default;

  virtual void SetPrizes(const std::vector<PrizeResponse>& /*prizes*/) {}
};

class LiveEvents {
 public:
  virtual ~LiveEvents() = default;

  /// Redraws the challenges, which may ask for a level.
  virtual void SetState() {}
  virtual void UpdateUserScore(const std::vector<LeaderBoardResponse>& /*entries*/) {}
};

}  // namespace model
