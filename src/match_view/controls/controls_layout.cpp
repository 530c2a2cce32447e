/*
 * Builds the element trees of three match controls: the touch buttons, the power bar and the label
 * over a player. Each `Layout` overload takes the component it serves and binds the nodes it
 * creates to that component's pointer fields, through which the component later shows, fills and
 * moves them. The buttons also carry input names, which `HudButtonManager` polls, so a name
 * changed here has to change there too. Much starts hidden, and appears when the component or its
 * caller switches it on.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// Thumb-sized: the main button is the largest thing the right thumb rests on.
constexpr float kActionSide = 176;
constexpr float kSideButton = 124;
constexpr float kDirectionSide = 116;
// Part of a button's side that its icon takes: 176 * 0.62 gives about 109 units on the main
// button, 124 * 0.62 about 77 on a side button.
constexpr float kIconShare = 0.62f;
// Margin to the canvas edges. It is a term of both reach checks in the pad's layout, so a new
// value needs new `kPadReach` and `kButtonsReach`.
constexpr float kEdge = 36;
constexpr float kBarWidth = 30;
constexpr float kBarHeight = 176;
constexpr float kGaugeWidth = 96;
constexpr float kGaugeHeight = 12;
constexpr TextStyle kOdds = Strong(22);
constexpr Color kOddsOut = Color::Hex(0xFFA3A6);
constexpr Color kOddsIn = Color::Hex(0x9CF5A6);

/// A round button that holds one of the input's named buttons down.
Element RoundButton(std::string node_name, std::string fire, const std::string& base, float side) {
  // `base` only picks the picture; `fire` is the name under which the input reports the press.
  return Picture("controls/Base" + base)
      .Named(std::move(node_name))
      .Size(side)
      .With<NamedButton>([fire = std::move(fire)](NamedButton& button) { button.name = fire; });
}

Element ButtonIcon(const std::string& sprite, float side) {
  return Picture(sprite).Size(side * kIconShare).CenterAt(kCenter);
}

Element ActionButton(HudButtonManager& controls) {
  // The logos are centred on one another, so no two may show together. They start hidden, and
  // `ChangeActionBtnStatus` picks the one to show.
  const auto logo = [&](const char* name, const char* sprite) {
    return ButtonIcon(std::string("controls/") + sprite, kActionSide).Named(name).Hidden();
  };
  return RoundButton("Action", "Fire1", "Orange", kActionSide)
      .Anchor(kBottomRight, -kEdge, kEdge)
      .Hidden()
      .Bind(controls.ActionlBtn)
      .Children(logo("Serve", "Serve").Bind(controls.ActionlBtnLogo[HudButtonManager::kServe]),
                logo("Spike", "Spike").Bind(controls.ActionlBtnLogo[HudButtonManager::kSpike]),
                logo("Block", "Block").Bind(controls.ActionlBtnLogo[HudButtonManager::kBlock]),
                logo("Pass", "Pass").Bind(controls.ActionlBtnLogo[HudButtonManager::kPass]),
                logo("Critical", "Critical").Bind(controls.ActionlBtnIco),
                Picture("controls/BaseGreen")
                    .Named("Alternative")
                    .Size(kActionSide)
                    .Hidden()
                    .Bind(controls.ActionlBtnSprite));
}

Element RiskyButton(HudButtonManager& controls) {
  // Light shades of the warning and the go colours, large enough to read on the pill at a glance.
  const Element odds = Row(kSmallGap, Label(kOdds).Named("Out").Tint(kOddsOut).Bind(controls.RiskOut),
                           Label(kOdds).Named("In").Tint(kOddsIn).Bind(controls.RiskIn))
                           .LeftToRight()
                           .Padding({kSmallGap, 2})
                           .Background(kPill)
                           .CenterAt(kBottom, 0, -6);
  // The ring fills from the bottom; `setSrvRiskRage` sets both its fill and the charge text.
  const Element bar = Group("Bar",
                            Picture("controls/Ring")
                                .Size(kSideButton)
                                .Tint(kGold)
                                .Filled(FillOrigin::Bottom)
                                .Bind(controls.RiskBarFill),
                            // On a pill of its own: it stands over the court's light blue.
                            Row(0, Label(kTag).Named("Charge").Bind(controls.RiskBarText))
                                .Padding({kSmallGap, 0})
                                .Background(kPill)
                                .CenterAt(kTop, 0, 4))
                          .Stretch();
  // Left of the action button with `kGap` between them: 36 + 176 + 16 puts its right side 228
  // units from the edge, and its own 124 bring the far side to 352, which is `kButtonsReach`.
  return RoundButton("Risky", "Fire2", "Red", kSideButton)
      .Anchor(kBottomRight, -kEdge - kActionSide - kGap, kEdge + 8)
      .Hidden()
      .Bind(controls.ActionlBtn2)
      .Children(
          Group("Parts", ButtonIcon("controls/Risky", kSideButton), bar,
                Picture("controls/Disc")
                    .Named("dim")
                    .Size(kSideButton)
                    .Tint(kInk.WithAlpha(0.55f))
                    .CenterAt(kCenter)
                    .Bind(controls.RiskDim),
                odds,
                Label(kSubheading).Named("Point").Tint(kGold).CenterAt(kTop, 0, 24).Bind(controls.RiskPoint))
              .Stretch());
}

Element SkillButton(HudButtonManager& controls) {
  // Above the action button and centred on it: the extra 26 is half the difference of the sides,
  // (176 - 124) / 2.
  return RoundButton("Skill", "Fire3", "Purple", kSideButton)
      .Anchor(kBottomRight, -kEdge - 26, kEdge + kActionSide + kGap)
      .Hidden()
      .Bind(controls.ActionlBtn3)
      .Children(ButtonIcon("controls/Skill", kSideButton));
}

// Starts hidden like the other buttons. The arrow is only the picture; the direction chosen
// follows from `fire`, in `PollDirections`.
Element DirectionButton(const char* name, const char* fire, const char* arrow) {
  return RoundButton(name, fire, "Blue", kDirectionSide)
      .Hidden()
      .Children(ButtonIcon(std::string("controls/Arrow") + arrow, kDirectionSide));
}

}  // namespace

// Three direction buttons stand in a row with Back above Center. The `Btn` numbers follow neither
// the order on screen nor the `Extra` indices, so each name has to stay with its own `ExtraBtn`
// slot.
Element Layout(HudButtonManager& controls) {
  using E = HudButtonManager::Extra;
  // The court is not mirrored, so neither is the pad: left is left.
  constexpr float step = kDirectionSide + kWideGap;
  // The header gives the reach as a plain number for others to lay out against, so a changed size
  // or gap must fail the build here: 36 + 2 * 140 + 116 = 432.
  static_assert(kPadReach == kEdge + 2 * step + kDirectionSide);
  // The same guard for the right side, measured along the row of the action and risky buttons: 36
  // + 176 + 16 + 124 = 352.
  static_assert(kButtonsReach == kEdge + kActionSide + kGap + kSideButton);
  // The root is bound as `canvas`, so `CahngeCanvasStatus` hides all the buttons at once and
  // leaves their own shown states as they were.
  return Layer("HudButtonManager",
               DirectionButton("Left", "Btn2", "Left")
                   .Anchor(kBottomLeft, kEdge, kEdge)
                   .Bind(controls.ExtraBtn[E::kLeft]),
               DirectionButton("Center", "Btn3", "Down")
                   .Anchor(kBottomLeft, kEdge + step, kEdge)
                   .Bind(controls.ExtraBtn[E::kCenter]),
               DirectionButton("Right", "Btn1", "Right")
                   .Anchor(kBottomLeft, kEdge + 2 * step, kEdge)
                   .Bind(controls.ExtraBtn[E::kRight]),
               DirectionButton("Back", "Btn4", "Up")
                   .Anchor(kBottomLeft, kEdge + step, kEdge + step)
                   .Bind(controls.ExtraBtn[E::kBack]),
               SkillButton(controls), RiskyButton(controls), ActionButton(controls))
      .Bind(controls.canvas);
}

Element Layout(HudPowerBar& bar) {
  // The two safe zones get no size here and start hidden; they are anchored at the track's bottom
  // left, the end from which the fill rises.
  const Element track =
      Panel(kTrack)
          .Named("Track")
          .Size(kBarWidth, kBarHeight)
          .CenterAt(kCenter)
          .Bind(bar.Track)
          .Children(Panel(kGreenBar)
                        .Named("SafeZone")
                        .Opacity(0.45f)
                        .Anchor(kBottomLeft)
                        .Hidden()
                        .Bind(bar.SafeArea),
                    Panel(kGreenBar)
                        .Named("SafeZone2")
                        .Opacity(0.45f)
                        .Anchor(kBottomLeft)
                        .Hidden()
                        .Bind(bar.SafeArea2),
                    Panel(kGoldBar).Named("Fill").Stretch({4}).Filled(FillOrigin::Bottom).Bind(bar.fillBar));
  return Group("HudPowerBar", track).Size(kBarWidth, kBarHeight).Hidden();
}

Element Layout(CriticalShoot& label) {
  // Bound as a whole, so that `SyncWithPlayer` can drop track and fill together for a player
  // without a skill.
  const Element gauge =
      Panel(kTrack)
          .Named("Gauge")
          .Size(kGaugeWidth, kGaugeHeight)
          .Bind(label.Gauge)
          .Children(Panel(kBlueBar).Named("Fill").Stretch({2}).Filled(kReadingStart).Bind(label.fill));
  // Hidden until `SyncWithPlayer` or `active` shows it. `PlaceLabels` skips a label that is
  // switched off, and tests overlap with the size of this whole column.
  return Column(
             2,
             Row(4, Label(kBodyStrong).Named("Name").Bind(label.txt),
                 Icon("controls/Critical", 26).Named("Ready").Hidden().Bind(label.ico)),
             gauge,
             Label(kSubheading).Named("Point").Tint(kGold).Opacity(1).CenterAt(kTop, 0, 10).Bind(label.Point))
      .Named("CriticalShoot")
      .Padding({kSmallGap, 2})
      .Background(kPill)
      .CenterAt(kCenter)
      .Hidden();
}

}  // namespace screens
