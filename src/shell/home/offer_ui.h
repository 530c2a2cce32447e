/// The timed offer's banner on the home hub: the pack, the offered player and a countdown.
#pragma once

#include <optional>

#include "engine/ui/element.h"
#include "model/items/offers.h"
#include "model/items/shop_item.h"

namespace ui {
class Image;
}

namespace screens {

class OfferUI : public engine::Component {
 public:
  /// Does nothing during the onboarding, for an offer without items, or one that the shop does not sell.
  void Init(const model::OfferClass& offer);
  /// Hides the banner and forgets the offer, so that no tap or start-up step can open it.
  void Hide();
  void Tick();
  void Click();
  /// The pack detail box, and the purchase when the user agrees and can pay.
  void Show();

  model::OfferClass Offer;
  std::optional<model::ShopItemClass> ShopItem;
  ui::Text* Timer = nullptr;
  ui::Text* Name = nullptr;
  ui::Image* Pack = nullptr;
  ui::Image* Player = nullptr;
  bool inited = false;

 protected:
  void Update() override;
  void OnDisable() override { inited = false; }
};

ui::Element Layout(OfferUI& banner);

}  // namespace screens
