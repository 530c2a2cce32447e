#include "engine/render/camera.h"
#include "engine/ui/graphics/view3d.h"
#include "shell/avatar/ui_player.h"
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

/// Each player on a little stage of its own, standing where the court of the background lies at every
/// width: both are placed from the middle, as the background is, clear of the buttons at 16:9.
constexpr engine::Vec2 kPlayerView{300, 670};
constexpr float kPlayerOffset = 488;
constexpr float kPlayerLift = 30;
/// A little from above, as the background shows its court, with room for a jump and raised arms.
const UIPlayer::Framing kSpikeFraming{
    .lens = {0.3f, 2, -6}, .aim = {0.3f, 1.3f, 0}, .focal_length = 46, .heading = 120, .still = true};
const UIPlayer::Framing kBlockFraming{
    .lens = {0, 2, -6}, .aim = {0, 1.3f, 0}, .focal_length = 46, .heading = 235, .still = true};

/// The ball over the spiker's reaching hand, drawn at the players' scale.
constexpr float kBallView = 76;
constexpr engine::Vec2 kBallAt{-362, 664};
constexpr engine::Vec3 kBallTurn{24, 40, 0};

Element Player(const std::string& name, const UIPlayer::Framing& framing, float offset, UIPlayer*& field) {
  return Widget<UIPlayer>(framing)
      .Named(name)
      .Size(kPlayerView.x, kPlayerView.y)
      .Anchor(kBottom, offset, kPlayerLift)
      .Hidden()
      .Bind(field);
}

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

Element Ball(SplashMenu& splash) {
  return Element()
      .Named("Ball")
      .Size(kBallView)
      .CenterAt(kBottom, kBallAt.x, kBallAt.y)
      .With<View3D>([&splash](View3D& view) {
        splash.Ball = &BallStage(view, true);
        splash.Ball->SetLocalEulerAngles(kBallTurn);
      })
      .Hidden();
}

}  // namespace

Element Layout(SplashMenu& splash) {
  splash.world().Provide<core::SessionEnd>(splash, &splash);
  return Layer("SplashMenu", Backdrop("backgrounds/Splash"),
               Player("Spiker", kSpikeFraming, -kPlayerOffset, splash.Spiker),
               Player("Blocker", kBlockFraming, kPlayerOffset, splash.Blocker),
               Ball(splash).Bind(splash.BallView),
               Picture("brand/Logo").Named("Logo").Height(kLogoHeight).FitWidth().CenterAt(kTop, 0, -190),
               LoadingPanel(splash).Bind(splash.LoadingPanel), LoginPanel(splash).Bind(splash.LoginPanel))
      .Hidden();
}

}  // namespace screens
