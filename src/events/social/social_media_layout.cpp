#include "engine/ui/graphics/view3d.h"
#include "events/prizes/prizes_ui.h"
#include "events/social/social_media_popup_ui.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr engine::Vec2 kChannel{250, 116};
constexpr float kChannelIcon = 60;
constexpr engine::Vec2 kBanner{300, 400};
/// The landscape picture at the window's height, and how far its left edge lies outside the window.
constexpr engine::Vec2 kBannerPicture{kBanner.y * 20 / 9, kBanner.y};
constexpr float kBannerShift = 60;
/// The splash's spiker seen as the splash sees him, from a little above and to his side, but nearer the
/// middle of his jump: from his shoes to the ball over his hand, at about three quarters of the splash's
/// size.
const UIPlayer::Framing kSpikeFraming{
    .lens = {0.43f, 2.53f, -6}, .aim = {0.43f, 1.83f, 0}, .focal_length = 55, .heading = 120, .still = true};
/// The ball over the reaching hand, from the window's middle, at the figure's scale.
constexpr float kBallView = 54;
constexpr engine::Vec2 kBallAt{69, 133};

struct ChannelParts {
  const char* name;
  const char* icon;
  void (SocialMediaPopupUI::*visit)();
  SinglePrizeUi*& prizes;
  engine::Node*& ico;
  AlarmUI*& alarm;
};

/// The icon and name stand in a group of their own, which slides aside when a prize stands beside it.
Element ChannelButton(SocialMediaPopupUI& popup, const ChannelParts& parts) {
  const Element ico = Column(4, Icon(parts.icon, kChannelIcon), Caption(kCaptionStrong, parts.name))
                          .Named("Ico")
                          .Size(120, kChannel.y - kGap)
                          .CenterAt(kCenter)
                          .Bind(parts.ico);
  return Group(parts.name, ico,
               Widget<SinglePrizeUi>(44.0f)
                   .Named("SocialPrizeUI")
                   .CenterAt(kRight, -62, 0)
                   .Hidden()
                   .Bind(parts.prizes),
               Widget<AlarmUI>().Bind(parts.alarm))
      .Size(kChannel.x, kChannel.y)
      .Background(kCard)
      .OnClick(popup, parts.visit);
}

}  // namespace

Element Layout(SocialMediaPopupUI& popup) {
  using Popup = SocialMediaPopupUI;
  const auto button = [&popup](const ChannelParts& parts) { return ChannelButton(popup, parts); };
  const Element channels =
      Column(kGap,
             Row(kGap,
                 button({"Telegram", "icon/telegram-logo-fill", &Popup::GoToTelegram, popup.TelegramPrizes,
                         popup.TelegramIco, popup.TelegramAlarm}),
                 button({"Instagram", "icon/instagram-logo-fill", &Popup::GoToInstagram,
                         popup.InstagramPrizes, popup.InstagramIco, popup.InstagramAlarm})),
             Row(kGap,
                 button({"Discord", "icon/discord-logo-fill", &Popup::GoToDiscord, popup.DiscordPrizes,
                         popup.DiscordIco, popup.DiscordAlarm}),
                 button({"Rubika", "icon/chat-circle-dots-fill", &Popup::GoToRubika, popup.RubikaPrizes,
                         popup.RubikaIco, popup.RubikaAlarm})));
  const Element invitation =
      Column(kGap, Passage(kBody, "SocialMediaInvite").Width(kChannel.x * 2 + kGap), channels,
             TextButton("Share", kConfirm, "SocialMediaShare", "icon/share-network-fill")
                 .Width(kButtonWidth + 80)
                 .OnClick(popup, &Popup::GoToShare));
  // The window shows the spiker with the ball, whole, over the arena; the picture that is shared is the
  // whole arena picture.
  const Element ball = Element()
                           .Named("Ball")
                           .Size(kBallView)
                           .CenterAt(kCenter, kBallAt.x, kBallAt.y)
                           .With<View3D>([&popup](View3D& view) { popup.Ball = &BallStage(view, true); })
                           .Hidden()
                           .Bind(popup.BallView);
  const Element banner = Group("Banner",
                               Picture("backgrounds/Splash")
                                   .Named("BannerBazzar")
                                   .Size(kBannerPicture.x, kBannerPicture.y)
                                   .Anchor(kLeft, -kBannerShift, 0)
                                   .Bind(popup.BannerBazzar),
                               Widget<UIPlayer>(kSpikeFraming)
                                   .Named("Spiker")
                                   .Size(kBanner.x, kBanner.y)
                                   .Hidden()
                                   .Bind(popup.Spiker),
                               ball)
                             .Size(kBanner.x, kBanner.y)
                             .Clip();
  return Dialog("SocialMediaPopupUI", 960, "SocialMediaTitle", [&popup] { popup.Close(); })
      .Children(Row(kWideGap, invitation, banner))
      .Hidden();
}

}  // namespace screens
