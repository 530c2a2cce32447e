/*
 * Runs the settings menu and its account section. Saved choices go from the preferences into
 * LiveOptions and on to the toggles; a change of a toggle takes the way back, into LiveOptions and
 * the preferences together. Init has to come before Deactive, which saves whatever the toggles
 * then show. The remaining methods lead to popups, a support mail, the store page or the
 * clipboard.
 */
#include "shell/settings/setting_menu.h"
#include "core/util/mail_link.h"

#include <fmt/format.h>

#include <string_view>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/music_menu_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "model/meta_handler.h"
#include "platform/device.h"
#include "platform/system.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/settings/about_us_popup.h"
#include "shell/settings/neighbour_popups.h"
#include "shell/startup/startup_links.h"
#include "shell/widgets/switches.h"

namespace screens {
using core::LiveOptions;

namespace {

// Returns a reference to the shared user, so each use reads the id as it is at that moment.
core::UserClass& Account() { return core::NewFolder::Instance->CurrentUser; }

void Open(const std::string& link) { platform::CurrentDevice().urls->Open(link); }

}  // namespace

std::string UserSupportMailLink(const std::string& address, const std::string& user_id) {
  // The user id goes into the mail to tell whose account it is about; the Persian text asks the
  // user to enter their message.
  return core::MailLink(address, "Support Velmora UserId: " + user_id, "پیام خودتون و وارد کنید");
}

// An id is drawn as it is, for the user to copy.
void AccountSettingUI::Init() const { UserId->SetText(engine::Literal(Account().userId)); }

void AccountSettingUI::ShowAccountPopup() const { OpenAccountPopup(); }

void AccountSettingUI::CopyToClipboard() const {
  platform::CurrentDevice().clipboard->SetText(Account().userId);
  core::PlaySound(core::SoundEffects::Button);
}

void SettingMenu::Awake() {
  // One action serves all three toggles, because SaveSetting reads every toggle afresh.
  for (ToggleUI* toggle : {MenuSoundSetting, GamePlaySoundSetting, GameQualitySetting}) {
    toggle->Action = [this] { SaveSetting(); };
  }
}

void SettingMenu::LoadSettings() {
  const platform::Preferences& prefs = platform::Prefs();
  LiveOptions& options = *LiveOptions::Instance;
  // With nothing saved yet, sounds are on and quality is high. A stored sound value other than 1
  // counts as off.
  options.MenuSound = prefs.GetInt(kMenuSoundKey, 1) == 1;
  options.GamePlaySound = prefs.GetInt(kGamePlaySoundKey, 1) == 1;
  options.Quality = prefs.GetInt(kQualityKey, LiveOptions::kHighQuality);
}

void SettingMenu::Init() {
  // Loading comes first, since the toggles below take their state from the options.
  LoadSettings();
  const LiveOptions& options = *LiveOptions::Instance;
  MenuSoundSetting->Init(options.MenuSound);
  GamePlaySoundSetting->Init(options.GamePlaySound);
  // The toggle has two states, so any quality other than low shows as on, and the next save writes
  // it back as high.
  GameQualitySetting->Init(options.Quality != LiveOptions::kLowQuality);
  AccountSetting->Init();
  core::Extention::SetLocalizedStringOrText(Version, "UiTable", "SettingsVersion",
                                            {platform::CurrentDevice().info->AppVersion()});
  UiHandler::Instance->ShowMenu(node());
}

void SettingMenu::SaveSetting() {
  LiveOptions& options = *LiveOptions::Instance;
  options.MenuSound = MenuSoundSetting->Active;
  options.GamePlaySound = GamePlaySoundSetting->Active;
  options.Quality = GameQualitySetting->Active ? LiveOptions::kHighQuality : LiveOptions::kLowQuality;
  platform::Preferences& prefs = platform::Prefs();
  prefs.SetInt(kMenuSoundKey, options.MenuSound ? 1 : 0);
  prefs.SetInt(kGamePlaySoundKey, options.GamePlaySound ? 1 : 0);
  prefs.SetInt(kQualityKey, options.Quality);
  // Told last, so that the options already hold the new values; the music handler may be absent.
  if (core::MusicMenuHandler::Instance) core::MusicMenuHandler::Instance->ChangeSetting();
}

void SettingMenu::Deactive() {
  // Saves even when no toggle was touched, so the first closing writes the defaults into the
  // preferences.
  SaveSetting();
  UiHandler::Instance->HideMenu(node());
  // Follows the hiding of the menu, so the social channels do not open while it is still up.
  if (LiveOptions::Instance->UIData.socialMediaAfterCloseMenu) core::Use<EventLinks>().AutoShowSocialMedia();
}

void SettingMenu::Register() const { OpenRegisterPopup(); }

void SettingMenu::ChangePassword() const { OpenChangePasswordPopup(); }

void SettingMenu::Support() const {
  Open(UserSupportMailLink(model::Meta().SupportMail, Account().userId));
  core::PlaySound(core::SoundEffects::Button);
}

// Where a store app is at hand, its own page of the developer opens instead.
void SettingMenu::OtherGame() const {
  core::Use<StoreLinks>().OpenDeveloperPage();
  core::PlaySound(core::SoundEffects::Button);
}

void SettingMenu::AboutUs() const {
  if (AboutUsPopupUI* about = PopupHandler::Instance->AboutUsPopup) about->ShowPopup();
  core::PlaySound(core::SoundEffects::OpenPopup);
}

}  // namespace screens
