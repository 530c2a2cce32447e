#include "shell/settings/feedback_popup.h"
#include "shell/settings/setting_menu.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kCardIcon = 56;
constexpr float kActionWidth = 250;
/// Each of the two panels: half the room of the narrowest screen, so that at every shape the two stand side
/// by side on the middle of the screen, as high as the taller one's content.
constexpr float kPanelWidth = (1280 - 2 * kMargin - kWideGap) / 2;

/// A switch with its picture, name and a word on what it does.
Element SwitchRow(const std::string& name, const std::string& icon, const std::string& title_key,
                  const std::string& hint_key, ToggleUI*& toggle) {
  const Element words = Column(2, Caption(kHeading, title_key), Caption(kCaption, hint_key))
                            .Align(Alignment::Start)
                            .FillWidth();
  // Flat and tinted as the account row's picture, beside the white pictures of the buttons.
  return Row(kGap, Icon(icon, kCardIcon).Tint(kTurquoise), words,
             Widget<ToggleUI>().Named(name + "Toggle").Bind(toggle))
      .Named(name)
      .Padding({kGap, 10})
      .FillWidth()
      // The three share what the panel has over them, so that they keep the rhythm of the button grid beside.
      .FillHeight()
      .Background(kCard);
}

Element Action(std::string name, const BoxStyle& style, const std::string& key, const std::string& icon) {
  return TextButton(std::move(name), style, key, icon).Width(kActionWidth);
}

}  // namespace

Element Layout(AccountSettingUI& row) {
  const Element id = Column(2, Caption(kCaption, "AccountUserId"),
                            Label(kNumber).Named("UserId").Tagged(kTechnicalTag).Bind(row.UserId))
                         .Align(Alignment::Start)
                         .FillWidth();
  return Row(kGap, Icon("icon/user-circle-fill", kCardIcon).Tint(kTurquoise), id,
             IconButton("Copy", kQuiet, "icon/copy-fill").OnClick(row, &AccountSettingUI::CopyToClipboard),
             TextButton("Account", kSecondary, "AccountManage", "icon/identification-card-fill")
                 .Width(kActionWidth)
                 .OnClick(row, &AccountSettingUI::ShowAccountPopup))
      .Named("AccountSettingUI")
      .Padding({kGap, 10})
      .FillWidth()
      .Background(kCard);
}

Element Layout(SettingMenu& menu) {
  menu.world().Provide<SettingsLinks>(menu, &menu);

  const Element switches =
      Column(kGap, Caption(kSubheading, "SettingsSoundAndPicture").Named("Heading"),
             SwitchRow("MenuSound", "icon/music-notes-fill", "SettingsMenuSound", "SettingsMenuSoundHint",
                       menu.MenuSoundSetting),
             SwitchRow("GamePlaySound", "icon/speaker-high-fill", "SettingsGamePlaySound",
                       "SettingsGamePlaySoundHint", menu.GamePlaySoundSetting),
             SwitchRow("Quality", "icon/sparkle-fill", "SettingsQuality", "SettingsQualityHint",
                       menu.GameQualitySetting))
          .Align(Alignment::Start)
          .Justify(Alignment::Start)
          .Padding({kWideGap, kGap})
          .Named("SoundPanel")
          .Width(kPanelWidth)
          .FillHeight()
          .Background(kPanel);

  // Two buttons a row, as wide as the account row above them at every screen shape.
  const auto pair = [](const Element& first, const Element& second) {
    return Row(kGap, first.Fill(), second.Fill()).FillWidth().Height(kTouch);
  };
  const Element actions =
      Column(
          kGap,
          pair(Action("Register", kConfirm, "RegisterTitle", "icon/user-plus-fill")
                   .OnClick(menu, &SettingMenu::Register),
               Action("ChangePassword", kQuiet, "ChangePasswordTitle", "icon/key-fill")
                   .OnClick(menu, &SettingMenu::ChangePassword)),
          pair(Action("Support", kQuiet, "SettingsSupport", "icon/headset-fill")
                   .OnClick(menu, &SettingMenu::Support),
               Widget<FeedbackButtonUI>(model::Categories::Game, "Game").Named("Feedback")),
          pair(
              Action("OtherGame", kQuiet, "SettingsOtherGames", "icon/game-controller-fill")
                  .OnClick(menu, &SettingMenu::OtherGame),
              Action("AboutUs", kQuiet, "AboutTitle", "icon/info-fill").OnClick(menu, &SettingMenu::AboutUs)))
          .Named("Actions")
          .FillWidth();
  const Element account = Column(kGap, Widget<AccountSettingUI>().Bind(menu.AccountSetting), actions,
                                 Spacer(), Label(kCaption).Named("Version").Bind(menu.Version))
                              .Named("AccountPanel")
                              .Padding({kWideGap, kGap})
                              .Width(kPanelWidth)
                              .FillHeight()
                              .Background(kPanel);

  return Page(
      "SettingMenu", "SettingsTitle", [&menu] { menu.Deactive(); }, Group("Bar"),
      Column(0, Row(kWideGap, switches, account).Named("Panels"))
          .Justify(Alignment::Center)
          .Align(Alignment::Center));
}

}  // namespace screens
