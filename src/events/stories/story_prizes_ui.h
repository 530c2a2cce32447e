/// The reward bundle that a story's content shows: coins, gems and packs, each as a picture and a number.
#pragma once

#include "engine/ui/element.h"
#include "model/items/shop_item.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class StoryPrizesUI : public engine::Component {
 public:
  void Init(const model::EarnShopClass& prize);

  engine::Node* Coin = nullptr;
  ui::Text* CoinText = nullptr;
  engine::Node* Gem = nullptr;
  ui::Text* GemText = nullptr;
  engine::Node* Pack = nullptr;
  ui::Image* PackImage = nullptr;
  ui::Text* PackText = nullptr;
};

ui::Element Layout(StoryPrizesUI& prizes);

}  // namespace screens
