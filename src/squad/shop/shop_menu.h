/// The shop: one sideways strip of sections (offers, packs, bundles, gems, coins, boosters) and its tabs.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/items/offers.h"
#include "model/items/shop_item.h"

namespace ui {
class Image;
class ScrollView;
}  // namespace ui

namespace screens {

class TabGroupUI;

/// One card of the shop, for the entry of its `Sku`.
class ShopItemUI : public engine::Component {
 public:
  void Init();
  void Shop();
  void Deactive();
  void Tick();

  model::ShopSku Sku = model::ShopSku::None;
  model::ShopItemClass* ShopItem = nullptr;
  ui::Image* ItemPicture = nullptr;
  ui::Text* Title = nullptr;
  ui::Text* Earn = nullptr;
  /// The amount with its currency icon.
  engine::Node* EarnRow = nullptr;
  ui::Text* Price = nullptr;
  engine::Node* Tag = nullptr;
  ui::Text* TagText = nullptr;
  engine::Node* Highlight = nullptr;
  engine::Node* Timer = nullptr;
  ui::Text* TimerText = nullptr;
  std::optional<model::OfferClass> offer;

 protected:
  void Update() override;

 private:
  void Buy(const std::optional<model::OfferClass>& sold_through);
};

ui::Element Layout(ShopItemUI& card, model::ShopSku sku);

class ShopMenu : public engine::Component {
 public:
  void Init(bool withAnimation);
  void Deactive();
  /// 0 offers, 1 bundles, 2 gems, 3 coins, 4 boosters; any other number means offers.
  void Scroll(int _section, bool jump);
  void Refresh();
  void RefreshPackItem();
  void Close();
  bool CheckActiveBooster();

  std::vector<ShopItemUI*> ShopItemCollection;
  engine::Node* ShopPanel = nullptr;
  ui::ScrollView* View = nullptr;
  engine::Node* OfferPosition = nullptr;
  engine::Node* PackPosition = nullptr;
  engine::Node* BundlePosition = nullptr;
  engine::Node* GemPosition = nullptr;
  engine::Node* CoinPosition = nullptr;
  engine::Node* BoosterPosition = nullptr;
  /// Room before the first section and after the last, so that each comes to the same place as the others.
  engine::Node* StripStart = nullptr;
  engine::Node* StripEnd = nullptr;
  TabGroupUI* TabGroup = nullptr;
  ui::Text* Coins = nullptr;
  ui::Text* Gems = nullptr;
  bool isSetOrder = false;

 protected:
  void Update() override;

 private:
  void SetOrder();
  engine::Node* Section(int section) const;
  void MoveTo(int section, bool jump);

  engine::Tween sequence;
  bool opening_ = false;
  std::optional<std::pair<int, bool>> waiting_;
};

ui::Element Layout(ShopMenu& menu);
/// Sizes the room before the strip's first shown section and after its last, so that each can come to the
/// view's right edge as every other does.
void FitStripEnd(ShopMenu& menu);

}  // namespace screens
