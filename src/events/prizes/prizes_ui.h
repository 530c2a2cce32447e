/// The views of a promised reward that the league, challenge, quest, story and social screens share: the
/// whole bundle, or only its most telling part.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "model/items/shop_item.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

/// Points, challenge points, quest points, gems, coins, up to two packs and up to two player cards.
class PrizesUI : public engine::Component {
 public:
  /// Without a bundle every group hides.
  void Init(const model::EarnShopClass* bundle);
  void Init(const model::EarnShopClass& bundle) { Init(&bundle); }

  /// Plain numbers in place of "+" and "×".
  bool WithoutSign = false;

  engine::Node* Point = nullptr;
  engine::Node* CPoint = nullptr;
  engine::Node* QPoint = nullptr;
  engine::Node* Gem = nullptr;
  engine::Node* Coin = nullptr;
  engine::Node* Pack1 = nullptr;
  engine::Node* Pack2 = nullptr;
  engine::Node* Card1 = nullptr;
  engine::Node* Card2 = nullptr;
  ui::Image* PointImage = nullptr;
  ui::Image* Pack1Image = nullptr;
  ui::Image* Pack2Image = nullptr;
  ui::Image* Card1Image = nullptr;
  ui::Image* Card2Image = nullptr;
  ui::Text* PointText = nullptr;
  ui::Text* CPointText = nullptr;
  ui::Text* QPointText = nullptr;
  ui::Text* GemText = nullptr;
  ui::Text* CoinText = nullptr;
  ui::Text* Pack1Text = nullptr;
  ui::Text* Pack2Text = nullptr;
  ui::Text* Card1Text = nullptr;
  ui::Text* Card2Text = nullptr;
};

/// The first of coins, gems, packs and cards that the bundle holds.
class SinglePrizeUi : public engine::Component {
 public:
  /// A bundle with none of them leaves the view as it was.
  void Init(const model::EarnShopClass& bundle, bool without_sign);

  ui::Text* value = nullptr;
  ui::Image* Coin = nullptr;
  ui::Image* Gem = nullptr;
  ui::Image* Pack = nullptr;
  ui::Image* Card = nullptr;
};

/// A name and how often it is met, in the order first met.
struct PrizeCount {
  std::string name;
  int count = 0;
};
/// Pack names counted per name.
std::vector<PrizeCount> CountPacks(const std::vector<std::string>& packs);
/// One entry per player, a repeated player keeping the last number.
std::vector<PrizeCount> CountCards(const std::vector<model::EarnCardResponse>& cards);

/// `size` is the side of each picture; `stacked` puts the entries one under the other, each number beside
/// its picture, for a narrow cell.
ui::Element Layout(PrizesUI& view, bool without_sign, float size, bool stacked = false);
/// How the entries stand: each number under its picture in a row, stacked as above, or each number beside
/// its picture in a row, for a low cell.
enum class PrizesForm { Under, Stacked, Beside };
ui::Element Layout(PrizesUI& view, bool without_sign, float size, PrizesForm form);
ui::Element Layout(SinglePrizeUi& view, float size);

}  // namespace screens
