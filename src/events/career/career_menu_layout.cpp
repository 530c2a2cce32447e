#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/box.h"
#include "events/career/career_menu.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kCircle = 64;
/// Two side by side fill the card's width.
constexpr float kPackPicture = (CareerMenu::kStepWidth - 2 * kGap - kSmallGap) / 2;
/// How far the frame of the current step stands out of its card.
constexpr float kFrameOut = 6;
/// The page's band under its top bar, which the road fills from its track to the cards' feet; the current
/// step's frame stands clear of the screen's foot.
constexpr float kRoadHeight = 720 - kTopBarHeight - kWideGap - kFrameOut - kGap;
constexpr float kCardHeight = kRoadHeight - kCircle - kWideGap;
constexpr float kLineHeight = 14;
constexpr TextStyle kPrizeNumber = Display(36);
/// From the circle's centre to the next one's.
constexpr float kLineLength = CareerMenu::kStepPitch;

Element PrizeAmount(const std::string& sprite, const char* name, ui::Text*& text, engine::Node*& holder) {
  return Amount(sprite, kPrizeNumber).Named(name).Bind(text).Bind(holder);
}

/// The road between this step and the next, which stands to its left.
Element RoadLine(CareerPrizeUI& view) {
  return Panel(kTrack)
      .Named("LineHolder")
      .Size(kLineLength, kLineHeight)
      .CenterAt(kCenter, -kLineLength / 2, 0)
      .Children(Panel(kGoldBar)
                    .Named("Line")
                    .Filled(FillOrigin::Right)
                    .Stretch(2)
                    // Empty until the user reaches the step; it then fills towards the next.
                    .Do([](engine::Node& line) { line.Get<ui::Box>()->fill = 0; })
                    .Bind(view.Line))
      .Bind(view.LineHolder);
}

Element Milestone(CareerPrizeUI& view) {
  return Group(
             "Milestone", RoadLine(view),
             Picture().Named("Circle").Size(kCircle).CenterAt(kCenter).Bind(view.Circle),
             Icon("menu/Lock", 34).Named("Lock").CenterAt(kCenter).Bind(view.Lock),
             Icon("icon/check-bold", 34).Named("TakenMark").Tint(kInk).CenterAt(kCenter).Bind(view.TakenMark),
             Icon("icon/gift-fill", 34).Named("ReadyMark").Tint(kGold).CenterAt(kCenter).Bind(view.ReadyMark))
      .Size(CareerMenu::kStepWidth, kCircle);
}

Element PrizeCard(CareerPrizeUI& view) {
  const Element packs = Row(kSmallGap, Picture().Named("Pack1").Size(kPackPicture).Bind(view.Pack1),
                            Picture().Named("Pack2").Size(kPackPicture).Bind(view.Pack2),
                            Picture().Named("Pack3").Size(kPackPicture).Bind(view.Pack3));
  const Element claim = TextButton("Prize", kPrimary, "CareerTakePrize", "icon/gift-fill")
                            .Width(CareerMenu::kStepWidth - 2 * kGap)
                            .OnClick(view, &CareerPrizeUI::TakePrize)
                            .Bind(view.Prize);
  return Group("Card", Panel(kSelection).Named("Current").Stretch(-kFrameOut).Bind(view.Current),
               Column(kSmallGap, Label(kNumber).Named("Trophy").Bind(view.Trophy), Spacer(), packs,
                      PrizeAmount("currency/Coin", "Coin", view.Coin, view.CoinHolder),
                      PrizeAmount("currency/Gem", "Gem", view.Gem, view.GemHolder), Spacer(), claim)
                   .Padding(kGap)
                   .Stretch(),
               // Greys the card of a step that cannot be claimed now.
               Panel(kShade).Named("Disable").Stretch().Opacity(0.45f).Bind(view.Disable),
               Row(kSmallGap, Icon("icon/lock-key-fill", 36).Tint(kMist),
                   Label(kBodyStrong).Bind(view.LockText))
                   .Named("LockPlate")
                   .Justify(Alignment::Center)
                   .Size(CareerMenu::kStepWidth - 2 * kGap, kTouch)
                   .CenterAt(kBottom, 0, kGap + kTouch / 2)
                   .Background(kField)
                   .Bind(view.LockPlate),
               Row(kSmallGap, Icon("menu/Tick", 44), Caption(kHeading, "CareerTaken"))
                   .Named("Taken")
                   .Size(CareerMenu::kStepWidth - 2 * kGap, kTouch)
                   .CenterAt(kBottom, 0, kGap + kTouch / 2)
                   .Background(kGreenCard)
                   .Bind(view.Taken))
      .Size(CareerMenu::kStepWidth, kCardHeight)
      .Background(kCard);
}

}  // namespace

Element Layout(CareerPrizeUI& view) {
  view.CircleOn = "career/StepOn";
  view.CircleOff = "career/StepOff";
  return Column(kWideGap, Milestone(view), PrizeCard(view)).Named("CareerPrizeUI");
}

Element Layout(CareerMenu& menu) {
  static_assert(CareerMenu::kStepPitch > CareerMenu::kStepWidth);
  const Element cups = Pill("currency/Cup", kNumber).Named("HighestTrophy").Bind(menu.CupCount);
  const Element road = ScrollRow(Linear(0, CareerMenu::kStepPitch - CareerMenu::kStepWidth)
                                     .Named("CareerPrizes")
                                     .Padding({kWideGap, 0})
                                     .Children(Widget<CareerPrizeUI>().Bind(menu.Steps))
                                     .Bind(menu.CareerPrizes))
                           .Named("Road")
                           .Bind(menu.Road);
  return Page(
      "CareerMenu", "CareerTitle", [&menu] { menu.Close(); }, cups, road);
}

}  // namespace screens
