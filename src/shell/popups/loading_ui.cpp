/*
 * Drives a full-screen overlay with a spinning ball in two forms, one for requests and one for
 * match loading. Both starts go through Restart, which ends the running animation and begins a new
 * sequence. Ending deactivates the overlay, and OnDisable then kills that sequence.
 */
#include "shell/popups/loading_ui.h"

#include "shell/popups/tooltips.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;
namespace tween = engine::tween;

namespace {

constexpr float kPatienceSeconds = 0.5f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kShadeOpacity = 0.8f;

}  // namespace

void LoadingUI::StartLoading() {
  Restart();
  LoadingBackground->color = engine::kBlack.WithAlpha(0);
  LoadingCircle->color = engine::kWhite.WithAlpha(0);
  // The overlay is active but transparent during the delay, so a request that ends within 0.5
  // seconds never shows it. After that the shade and the ball fade in over 0.1 seconds.
  sequence.SetDelay(kPatienceSeconds)
      .Join(tween::Fade(*LoadingBackground, kShadeOpacity, kFadeSeconds))
      .Join(tween::Fade(*LoadingCircle, 1, kFadeSeconds))
      .Join(Spin(-90, 0.25f));
}

void LoadingUI::StartGameLoading() {
  Restart();
  sequence.Unscaled().Join(Spin(-180, 0.75f));
  // Only the match form binds a tooltip; in the request form the pointer stays null.
  if (Tooltip) Tooltip->ShowRandomTooltip(TooltipCategory::Splash);
}

void LoadingUI::Restart() {
  sequence.Kill();
  sequence = tween::Sequence(*this);
  SetActive(true);
  // The endless spin can stop at any angle, so each start turns the ball upright again.
  LoadingCircle->node().SetLocalRotation(engine::kNoRotation);
}

engine::Tween LoadingUI::Spin(float degrees, float seconds) const {
  // Incremental loops add each turn to the last and linear easing keeps the speed even: -90
  // degrees in 0.25 seconds makes one full turn a second.
  return tween::LocalRotateBy(LoadingCircle->node(), {0, 0, degrees}, seconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::kForever, engine::LoopType::Incremental);
}

Element Layout(LoadingUI& overlay, LoadingUI::Form form) {
  const Element spinner = Icon("currency/Ball", 96).Bind(overlay.LoadingCircle);
  if (form == LoadingUI::Form::Request) {
    overlay.world().Provide<core::LoadingOverlay>(overlay, &overlay);
    return Layer("Loading", spinner)
        .Background(kFlat)
        .Bind(overlay.LoadingBackground)
        .BlocksPointer()
        .Hidden();
  }
  overlay.world().Provide<core::MatchLoadingOverlay>(overlay, &overlay);
  return Layer("MatchLoading", Backdrop("backgrounds/Splash").Bind(overlay.LoadingBackground),
               Picture("brand/Logo").CenterAt(kCenter, 0, 100), spinner.CenterAt(kBottom, 0, 200),
               Widget<TooltipUI>().Anchor(kBottom, 0, 36).Bind(overlay.Tooltip))
      .Hidden();
}

}  // namespace screens
