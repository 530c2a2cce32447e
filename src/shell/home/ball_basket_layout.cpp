/*
 * Builds the basket widget: a row with the basket, its caption and the next pack, above a progress
 * bar, with an info button and a booster label laid over the panel. `Bind` fills the pointers that
 * `BallBasketUI` later writes to, so they are unset until this tree is built.
 */
#include "shell/home/ball_basket_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 272;
constexpr float kBasketSide = 78;
// The two pictures take 78 + 76 = 154 of the 272 width; caption, gaps and padding share the other
// 118.
constexpr float kPackSide = 76;

}  // namespace

Element Layout(BallBasketUI& widget) {
  // Count and message lie over the same bar. The message starts hidden, and `Show` and `ShowNote`
  // swap the two.
  const Element bar = Group("Bar",
                            Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGreenBar, .counter = false})
                                .Stretch()
                                .Bind(widget.ProgressBar),
                            Label(kTag).Named("Text").Stretch().Bind(widget.Text),
                            Label(kCaptionStrong).Named("Message").Stretch().Hidden().Bind(widget.Message))
                          .FillWidth()
                          .Height(32);
  // The group is bound apart from its picture because the bounce scales the group.
  const Element pack = Group("Pack", Picture().Named("PackImage").Stretch().Bind(widget.PackImage))
                           .Size(kPackSide)
                           .Bind(widget.Pack);
  const Element booster = Pill("boosters/UnlimitBasket", kCountdown)
                              .Named("Booster")
                              .CenterAt(kTop, 0, 4)
                              .Hidden()
                              .Bind(widget.BoosterTime)
                              .Bind(widget.booster);
  return Column(2,
                Row(kSmallGap, Icon("menu/Basket", kBasketSide), Caption(kSubheading, "BallBasket"), Spacer(),
                    pack)
                    .FillWidth(),
                bar)
      .Named("BallBasketUI")
      .Padding({kGap, kSmallGap, kGap, 16})
      .Width(kWidth)
      .Background(kPanel)
      .OnClick(widget, &BallBasketUI::OpenBasket)
      .Children(InfoButton()
                    .CenterAt(kTopLeft, 4, -4)
                    .OnClick(widget, &BallBasketUI::ShowInfo)
                    .Bind(widget.InfoButton),
                booster);
}

}  // namespace screens
