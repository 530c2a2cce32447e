/// What the home hub, its header and its popups reach in screens that are built elsewhere. Each screen
/// provides the part it implements to the world; until one does, the defaults show nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "model/items/item_response.h"
#include "model/items/offers.h"
#include "model/items/shop_item.h"

namespace engine {
class Node;
}

namespace screens {

/// The shop service and the shop screen.
class ShopLinks {
 public:
  virtual ~ShopLinks() = default;

  /// Nothing when the shop sells no such entry.
  virtual std::optional<model::ShopItemClass> GetShopItem(model::ShopSku /*sku*/) const {
    return std::nullopt;
  }
  /// Slides the shop, which is already open, to a section.
  virtual void Scroll(int /*section*/) {}
  virtual void Purchase(const model::ShopItemClass& /*entry*/, const model::OfferClass& /*offer*/) {}
};

/// The pack detail box and the pack opening.
class PackViews {
 public:
  virtual ~PackViews() = default;

  /// Whether to buy, and the offer that the box showed last: the player may have changed it there.
  using OfferAnswer = std::function<void(bool yes, const std::optional<model::OfferClass>& shown)>;

  /// Answers whether to buy the offer.
  virtual void ShowOffer(const model::ShopItemClass& /*entry*/, const model::OfferClass& /*offer*/,
                         OfferAnswer /*answer*/) {}
  /// The detail box of a pack or bundle that the shop sells, with its offer if it has one.
  virtual void ShowShopItem(const model::ShopItemClass& /*entry*/,
                            const std::optional<model::OfferClass>& /*offer*/, OfferAnswer /*answer*/) {}
  /// A pack by its name; only with `can_open` can it answer yes.
  virtual void ShowPack(const std::string& /*name*/, bool /*can_open*/,
                        std::function<void(bool)> /*answer*/) {}
  /// Opens the pack of these items; `done` runs when it closes.
  virtual void ShowPackPopup(model::ShopSku /*sku*/, const model::ItemList& /*items*/, engine::Action done) {
    engine::Call(std::move(done));
  }
};

/// Screens that the home hub and its side bar open.
class HomeDestinations {
 public:
  virtual ~HomeDestinations() = default;

  /// With a request to the server, and the `Simple` animation; false when there is no league menu.
  virtual bool ShowLeagueMenu() { return false; }
  virtual void ShowLeaderBoard() {}
  virtual void ShowCareer() {}
  virtual void ShowSocialMedia() {}
};

/// The story and challenge buttons that stand on the home hub.
class HomeEvents {
 public:
  virtual ~HomeEvents() = default;

  virtual void InitStoryButton(engine::Node& /*button*/) {}
  virtual void SetChallengeAlarm(engine::Node& /*button*/) {}
};

}  // namespace screens
