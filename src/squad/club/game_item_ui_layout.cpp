/*
 * Builds the card and hands it its type and the styles it later switches between. The bindings
 * fill the pointers that `Init` and `SetSelectedIcon` write through, so the layout must run before
 * them. The card, its button and both marks start hidden, and `Init` shows the card once it has an
 * item to offer. A click on the card tries the item on; one on the button starts the purchase.
 */
#include "engine/ui/graphics/box.h"
#include "shell/theme/parts.h"
#include "squad/club/game_item_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// The same size as the grid cell `kCardCell` in the club's layout; change both together.
constexpr engine::Vec2 kCardSize{196, 236};
constexpr float kPicture = 104;
/// The purchase button stands clear of the card's lower edge and its bevel.
constexpr float kButtonFoot = 14;
constexpr float kButtonHeight = 48;
constexpr float kMark = 40;

}  // namespace

Element Layout(GameItemUI& card, model::GameItemType type) {
  card.Type = type;
  card.SelectedBackground = kTealCard;
  card.FreeBackground = theme::kCard;
  card.CostBackground = kPanel;
  card.PackBackground = kPurpleCard;
  card.SilverLockIcon = kMist;
  card.GoldLockIcon = kGold;

  // The words sit just over the button's place: 14 + 48 + 4 puts them 66 above the lower edge,
  // whether the button shows or not.
  const Element words = Column(2, Label(kBodyStrong).Named("Title").Bind(card.Title),
                               Label(kTag).Named("Price").Bind(card.Price))
                            .Anchor(kBottom, 0, kButtonFoot + kButtonHeight + 4);
  const Element buy = TextButton("PurchaseButton", kPrimary, "Buy", "icon/shopping-cart-fill")
                          .Size(150, kButtonHeight)
                          .Anchor(kBottom, 0, kButtonFoot)
                          .OnClick(card, &GameItemUI::Buy)
                          .Hidden()
                          .Bind(card.PurchaseButton);
  return Group("GameItemUI", Panel(theme::kCard).Named("Background").Stretch().Bind(card.Background),
               Picture()
                   .Named("ItemPicture")
                   .Size(kPicture)
                   .CenterAt(kTop, 0, -kPicture / 2 - 10)
                   .Bind(card.ItemPicture),
               words, buy,
               Icon("icon/check-circle-fill", kMark)
                   .Named("SelectedIcon")
                   .Tint(kGreen)
                   .Anchor(kTopRight, -8, -8)
                   .Hidden()
                   .Bind(card.SelectedIcon),
               Picture("icon/lock-key-fill")
                   .Named("LockIcon")
                   .Size(kMark)
                   .Anchor(kTopLeft, 8, -8)
                   .Hidden()
                   .Bind(card.LockIcon))
      .Size(kCardSize.x, kCardSize.y)
      .OnClick(card, &GameItemUI::Select)
      .Hidden();
}

}  // namespace screens
