#include <array>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/particles.h"
#include "shell/theme/parts.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/packs/reward_item_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kPack = 330;
/// The strip of the pack picture that is torn off, as drawn.
constexpr float kTopHeight = 66;
/// Every step of the opening, the result's grid too, shows its hint in one place: at the top, clear of the
/// pack, which stands in the lower half once it is open.
constexpr float kHintY = 296;
/// Where the parts stand once the top is off: the pack sinks, the reward rises out of it.
/// The open pack stays whole on the screen, its top just below the middle.
constexpr float kPackOpenY = -182;
constexpr float kRewardStartY = -150;
constexpr float kRewardY = 70;
/// The sparks burst from the pack's open top and fall back before they reach the continue hint.
constexpr float kBurstY = kPackOpenY + kPack / 2 - 10;
/// As the pack opens its hint rises off the screen, and the continue hint drops in from higher still into its
/// place: the two pass each other above the screen's edge.
constexpr float kOutsideY = 520;
constexpr float kContinueY = 600;
constexpr float kContinueOpenY = kHintY;
constexpr float kGridWidth = 1180;

constexpr std::array kBurstColors{kGold, kWhite, kTurquoise, kOrange};
constexpr ParticleStyle kBurst{.sprite = "effects/Sparkle",
                               .lifetime = {0.5f, 1.3f},
                               .size = {18, 46},
                               .speed = {160, 520},
                               .spin = 360,
                               .gravity = 560,
                               .colors = kBurstColors,
                               .additive = true};

Element Marker(const char* name, float y, engine::Node*& field) {
  return Element().Named(name).CenterAt(kCenter, 0, y).Bind(field);
}

Element Hint(const char* name, const char* key, float y) {
  return Pulsing(Caption(kHeading, key).Named(name).CenterAt(kCenter, 0, y));
}

}  // namespace

Element Layout(PackOpenUI& page) {
  // The top lies on the pack as the picture draws it; the mask eats it from the left as it is torn.
  const Element top = Group("TopMask", Picture().Named("Top").Size(kPack).Anchor(kTop).Bind(page.Top))
                          .Size(kPack, kTopHeight)
                          .Anchor(kTop)
                          .With<Mask>()
                          .Bind(page.TopMask);
  const Element pack =
      Group("PackUI", Rays(760).Opacity(0.9f), Sparkles().Size(kPack * 1.4f),
            Picture()
                .Named("PackImage")
                .Size(kPack)
                .CenterAt(kCenter)
                .Bind(page.PackImage)
                .Children(Picture().Named("TornTop").Size(kPack).Anchor(kTop).Bind(page.TornTop), top))
          .Size(kPack)
          .CenterAt(kCenter, 0, 20)
          .Bind(page.PackUI);
  return Group("PackOpenUI",
               Group("Moving", pack, Hint("OpenPackTextUI", "OpenPackHint", kHintY).Bind(page.OpenPackTextUI),
                     Hint("ContinueUI", "ContinueHint", kContinueY).Bind(page.ContinueUI))
                   .Stretch(),
               Icon("effects/Glow", 900).Named("Flash").Additive().Tint(kWhite.WithAlpha(0)).Bind(page.Flash),
               Emitter(kBurst).Named("Burst").Size(160, 40).CenterAt(kCenter, 0, kBurstY).Bind(page.Burst),
               Element()
                   .Named("RewardItemRoot")
                   .Size(0)
                   .CenterAt(kCenter, 0, kRewardY)
                   .Bind(page.RewardItemRoot),
               Marker("PackPosition", kPackOpenY, page.PackPosition),
               Marker("RewardItemPosition", kRewardStartY - kRewardY, page.RewardItemPosition),
               Marker("OutsidePosition", kOutsideY, page.OutsidePosition),
               Marker("ContinuePosition", kContinueOpenY, page.ContinuePosition))
      .Stretch();
}

Element Layout(PackResultUI& page) {
  return Column(
             kWideGap, Caption(kBanner, "PackRewardsTitle").Named("Title").Bind(page.Title),
             Grid(kRewardCell, {kSmallGap, kGap}).Named("RewardRoot").Width(kGridWidth).Bind(page.RewardRoot),
             Pulsing(Caption(kHeading, "ContinueHint").Named("ContinueHint")).CenterAt(kCenter, 0, kHintY))
      .Named("PackResultUI")
      .Justify(Alignment::Center)
      .Stretch()
      .Hidden();
}

Element Layout(PackPopupUI& popup) {
  popup.world().Provide<model::PackOpener>(popup, &popup);
  return Layer("PackPopupUI", Backdrop().OnTap([&popup] { popup.Click(); }).Named("Tap"),
               Panel(kShade).Stretch().Opacity(0.55f), Widget<PackOpenUI>().Bind(popup.PackOpenPage),
               Widget<PackResultUI>().Bind(popup.PackResultPage),
               SkipButton().OnClick(popup, &PackPopupUI::Skip).Bind(popup.SkipButton))
      .Hidden();
}

}  // namespace screens
