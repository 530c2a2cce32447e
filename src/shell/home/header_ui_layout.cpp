/*
 * Builds the header's elements and binds them to the pointers that the header's components write
 * through. The layout of the whole bar offers the component to the world, then lines up two bars
 * and four counters, each built from a small look. The bar starts hidden, and the home menu
 * switches it on.
 */
#include "shell/home/header_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using namespace ui;
using namespace theme;
using model::CurrencyType;

namespace {

constexpr float kCounterWidth = 160;
constexpr float kCounterHeight = 58;
constexpr float kCounterIcon = 50;
constexpr float kPlusFace = 30;
constexpr float kBadge = 78;
constexpr float kBarHeight = 30;
/// Room at the pill's far end for the information mark.
constexpr float kInfoRoom = 44;

Element Plus() {
  // A copy, so the changed radius and bevel stay out of the shared confirm style.
  BoxStyle face = kConfirm;
  face.radius = kRound;
  face.bevel = 3;
  return Row(0, Icon("icon/plus-bold", 18))
      .Named("Plus")
      .Padding({0, 0, 0, 3})
      .Size(kPlusFace)
      .Background(face);
}

}  // namespace

Element Layout(CurrencyInfoUI& counter, const CurrencyLook& look) {
  Element row = Row(kSmallGap, Icon(look.sprite, kCounterIcon).Bind(counter.IconNode),
                    Label(kNumber).Named("AmountText").FillWidth().Bind(counter.AmountText))
                    .Named(std::string(engine::EnumName(look.type)))
                    .Padding({4, 0, 12, 0})
                    .Size(kCounterWidth, kCounterHeight)
                    .Background(kPill);
  // The click belongs to the whole pill; the plus is just a picture without a handler of its own.
  if (look.buyable) return row.Children(Plus()).OnClick(counter, &CurrencyInfoUI::AddCurrency);
  // One pill with two targets: the mark opens the help, the rest the career. The mark's centre
  // lies at 44 / 2 = 22, the middle of the room that the padding keeps.
  if (look.type == CurrencyType::Cup) {
    // The mark sits inside the pill, at the end the number leaves free, clear of its digits.
    return row.Padding({kInfoRoom, 0, 12, 0})
        .Children(
            InfoButton().CenterAt(kLeft, kInfoRoom / 2, 0).OnClick(counter, &CurrencyInfoUI::ShowCupFaq))
        .OnClick(counter, &CurrencyInfoUI::GoToCareer);
  }
  // The point counter ends here, with neither a plus nor a click.
  return row;
}

Element Layout(LevelBarInfoUI& bar, const LevelBarLook& look) {
  // Only the badge form binds LevelText. On the ball bar that pointer stays null, which
  // LevelBarInfoUI::Init checks before writing the level.
  const Element mark =
      look.level_badge ? Group("Badge", Icon(look.sprite, kBadge).Bind(bar.IconNode),
                               Label(kNumber).Named("LevelText").CenterAt(kCenter, 0, -2).Bind(bar.LevelText))
                             .Size(kBadge)
                       : Icon(look.sprite, kCounterIcon + 6).Bind(bar.IconNode);
  // The bar's own counter is off, as XpText lies over the track and shows the numbers.
  ProgressBarUI::Look fill{.fill = look.level_badge ? kGoldBar : kGreenBar, .counter = false};
  const Element track = Group("Bar", Widget<ProgressBarUI>(fill).Stretch().Bind(bar.FillBar),
                              Label(kTag).Named("XpText").Stretch().Bind(bar.XpText))
                            .Size(look.width, kBarHeight);
  // The negative gap lets the mark and the track overlap by 14.
  return Row(-14, mark, track).Named(look.level_badge ? "Level" : "Ball");
}

Element Layout(HeaderUI& header) {
  // Registered under the interface, so code that asks the world for HeaderCounters reaches this
  // header without knowing its class.
  header.world().Provide<model::HeaderCounters>(header, &header);
  const auto counter = [](CurrencyType type, const std::string& sprite, bool buyable) {
    return Widget<CurrencyInfoUI>(CurrencyLook{type, sprite, buyable});
  };
  // A tap on the level bar opens the xp help; the ball bar gets no handler.
  const Element level = Widget<LevelBarInfoUI>(LevelBarLook{"effects/Star", true})
                            .OnTap([&header] { header.ShowXpFaq(); })
                            .Bind(header.Level);
  // Spread evenly over the bar: on wide screens no hole opens between the bars and the counters.
  return Row(kGap, level, Widget<LevelBarInfoUI>(LevelBarLook{"currency/Ball", false, 150}).Bind(header.Ball),
             counter(CurrencyType::Cup, "currency/Cup", false).Bind(header.Cup),
             counter(CurrencyType::Point, "currency/Point", false).Bind(header.Point),
             counter(CurrencyType::Gem, "currency/Gem", true).Bind(header.Gem),
             counter(CurrencyType::Coin, "currency/Coin", true).Bind(header.Coin))
      .Named("HeaderUI")
      .Justify(Alignment::SpaceBetween)
      .Padding({kMargin, 0})
      .Height(kTopBarHeight)
      .Anchor(kTop)
      .StretchWidth()
      .Background(kTopBar)
      .Hidden();
}

}  // namespace screens
