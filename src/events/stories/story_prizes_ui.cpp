/*
 * Shows a reward bundle as up to three cards, for coins, gems and a pack, hiding a card whose
 * amount is not positive or whose pack is empty. Layout binds the cards to the component's fields
 * and Init fills them unchecked, so the layout must be built before Init runs.
 */
#include "events/stories/story_prizes_ui.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kPackSide = 96;

}  // namespace

void StoryPrizesUI::Init(const model::EarnShopClass& prize) {
  Coin->SetActive(prize.coin > 0);
  CoinText->SetText(std::to_string(prize.coin));
  Gem->SetActive(prize.gem > 0);
  GemText->SetText(std::to_string(prize.gem));
  Pack->SetActive(!prize.pack.empty());
  // Leaves before FirstPack is asked of an empty pack; the hidden card keeps its old picture and
  // name.
  if (prize.pack.empty()) return;
  PackImage->SetSprite("shop/ShopItem" + prize.FirstPack());
  PackText->SetEntry("UiTable", prize.FirstPack());
}

Element Layout(StoryPrizesUI& prizes) {
  // Slot and text are references to the component's own pointers, so that Bind fills those and not
  // copies. The icon is 57.6 in size but 96 high, which lines the numbers up with the pack's name.
  const auto amount = [](const char* name, const char* sprite, engine::Node*& slot, Text*& text) {
    return Column(kSmallGap, Icon(sprite, kPackSide * 0.6f).Height(kPackSide), Label(kNumber).Bind(text))
        .Named(name)
        .Padding({kGap, kSmallGap, kGap, kSmallGap})
        .Background(kCard)
        .Bind(slot);
  };
  return Row(kGap)
      .Named("StoryPrizesUI")
      .Children(amount("Coin", "currency/Coin", prizes.Coin, prizes.CoinText),
                amount("Gem", "currency/Gem", prizes.Gem, prizes.GemText),
                Column(kSmallGap, Picture().Named("PackImage").Size(kPackSide).Bind(prizes.PackImage),
                       Label(kCaptionStrong).Named("PackName").Bind(prizes.PackText))
                    .Named("Pack")
                    .Padding({kGap, kSmallGap, kGap, kSmallGap})
                    .Background(kCard)
                    .Bind(prizes.Pack));
}

}  // namespace screens
