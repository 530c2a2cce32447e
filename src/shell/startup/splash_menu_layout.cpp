#include "shell/popups/tooltips.h"
#include "shell/startup/splash_menu.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kLogoHeight = 300;
constexpr float kSpinnerSide = 84;
constexpr float kHaloSide = 150;
constexpr float kPanelLift = 40;

Element LoadingPanel(SplashMenu& splash) {
  const Element spinner =
      Group("Spinner",
            Picture("effects/Glow").Named("LoadingFillBar").Size(kHaloSide).Bind(splash.LoadingFillBar),
            Icon("currency/Ball", kSpinnerSide).Named("LoadingCircle").Bind(splash.LoadingCircle))
          .Size(kHaloSide);
  return Column(kSmallGap, spinner, Caption(kSubheading, "SplashLoading").Named("Status"),
                Widget<TooltipUI>().Bind(splash.Tooltip))
      .Named("LoadingPanel")
      .Anchor(kBottom, 0, kMargin);
}

Element LoginPanel(SplashMenu& splash) {
  const Element buttons = Row(kWideGap,
                              TextButton("Guest", kPrimary, "PlayAsGuest", "icon/play-fill")
                                  .Width(320)
                                  .OnClick(splash, &SplashMenu::LoginAsGuest),
                              TextButton("Login", kSecondary, "HaveAccount", "icon/sign-in-bold")
                                  .Width(320)
                                  .OnClick(splash, &SplashMenu::Login));
  return Column(kGap, Caption(kBodyStrong, "GuestHint").Named("Hint"), buttons)
      .Named("LoginPanel")
      .Padding({kWideGap, kGap, kWideGap, kWideGap})
      .Background(kGlass)
      .Anchor(kBottom, 0, kPanelLift)
      .Hidden();
}

}  // namespace

Element Layout(SplashMenu& splash) {
  splash.world().Provide<core::SessionEnd>(splash, &splash);
  return Layer("SplashMenu", Backdrop("backgrounds/Splash"),
               Picture("brand/Logo").Named("Logo").Height(kLogoHeight).FitWidth().CenterAt(kTop, 0, -190),
               LoadingPanel(splash).Bind(splash.LoadingPanel), LoginPanel(splash).Bind(splash.LoginPanel))
      .Hidden();
}

}  // namespace screens
