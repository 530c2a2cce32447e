/// One card of the club's item lists: a kit, logo, ball or bundle with its picture, price and marks.
#pragma once

#include <functional>

#include "engine/ui/element.h"
#include "engine/ui/graphics/box.h"
#include "model/items/game_item.h"

namespace model {
class GameItemDataControl;
class TeamClass;
}  // namespace model
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class ClubMenu;
class UIOption;

class GameItemUI : public engine::Component {
 public:
  void Init(const model::GameItemPtr& _gameItem);
  void Select();
  void Buy();
  void SetSelectedIcon(bool _isActive);
  bool IsSelectedPack() const;
  /// Whether the working copy wears this card's item in the slot of the card's list.
  bool IsWorn() const;

  model::GameItemPtr GameItem;
  bool IsActive = false;
  model::GameItemType Type = model::GameItemType::None;
  const UIOption* Option = nullptr;
  ui::BoxStyle SelectedBackground;
  ui::BoxStyle FreeBackground;
  ui::BoxStyle CostBackground;
  ui::BoxStyle PackBackground;
  engine::Color SilverLockIcon;
  engine::Color GoldLockIcon;
  ui::Box* Background = nullptr;
  ui::Image* ItemPicture = nullptr;
  ui::Text* Title = nullptr;
  ui::Text* Price = nullptr;
  engine::Node* SelectedIcon = nullptr;
  ui::Image* LockIcon = nullptr;
  engine::Node* PurchaseButton = nullptr;

  /// The club the card belongs to, or null for a list outside it, whose owner sets `Team` and the two
  /// callbacks below.
  screens::ClubMenu* ClubMenu = nullptr;
  model::TeamClass* Team = nullptr;
  /// Outside the club: told after the card's item was tried on.
  std::function<void(GameItemUI&)> Tried;
  /// Outside the club: shows the bundles that sell an item sold only inside one.
  engine::Action ShowBundles;
  const model::GameItemDataControl* GameItemDataControl = nullptr;
  bool IsInInventory = false;
  bool IsInPack = false;

 private:
  void SetTitle();
  void SetPrice();
  void SetPicture();
  void Dress();
  void SetBackground(const ui::BoxStyle& style);
  void SendPurchase();
};

ui::Element Layout(GameItemUI& card, model::GameItemType type);

}  // namespace screens
