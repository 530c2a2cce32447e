#include "events/prizes/prizes_ui.h"
#include "events/social/social_media_popup_ui.h"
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
  // The window shows the spiker with the ball, whole; the picture that is shared is the whole picture.
  const Element banner = Group("Banner", Picture("backgrounds/Splash")
                                             .Named("BannerBazzar")
                                             .Size(kBannerPicture.x, kBannerPicture.y)
                                             .Anchor(kLeft, -kBannerShift, 0)
                                             .Bind(popup.BannerBazzar))
                             .Size(kBanner.x, kBanner.y)
                             .Clip();
  return Dialog("SocialMediaPopupUI", 960, "SocialMediaTitle", [&popup] { popup.Close(); })
      .Children(Row(kWideGap, invitation, banner))
      .Hidden();
}

}  // namespace screens
