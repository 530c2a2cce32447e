/*
 * Builds the offer banner as one tappable card and binds the parts that OfferUI fills in. It
 * starts hidden, until OfferUI::Init switches it on.
 */
#include "shell/home/offer_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 272;
constexpr float kPicture = 104;

}  // namespace

Element Layout(OfferUI& banner) {
  // The negative gap lets the pictures overlap: 2 * 104 - 18 = 190 wide, inside the 272 - 24 = 248
  // between the side paddings.
  const Element pictures = Row(-18, Picture().Named("Player").Size(kPicture).Bind(banner.Player),
                               Picture().Named("Pack").Size(kPicture).Bind(banner.Pack));
  return Column(4, Label(kSubheading).Named("Name").Bind(banner.Name),
                Group("Show", Rays(200).Opacity(0.5f), pictures).Size(kWidth - 24, kPicture),
                Pill("icon/timer-fill", kCountdown).Named("Timer").Bind(banner.Timer))
      .Named("OfferUI")
      .Padding({12, 10, 12, 16})
      .Width(kWidth)
      .Background(kGoldCard)
      .OnClick(banner, &OfferUI::Click)
      .Hidden();
}

}  // namespace screens
