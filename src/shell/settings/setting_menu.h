/// The settings menu: sound and picture switches, the account row, the version, and the ways to reach us.
#pragma once

#include <string>

#include "engine/ui/element.h"
#include "shell/startup/startup_links.h"

namespace screens {

class ToggleUI;

/// Preference keys; a sound is 1 on and 0 off.
inline constexpr char kMenuSoundKey[] = "MenuSound";
inline constexpr char kGamePlaySoundKey[] = "GamePlaySound";
inline constexpr char kQualityKey[] = "Quality";

/// The settings' mail to the support, naming the user's id; subject and body are percent-encoded.
std::string UserSupportMailLink(const std::string& address, const std::string& user_id);

/// The current account's id, with a button that opens the account popup.
class AccountSettingUI : public engine::Component {
 public:
  void Init() const;
  void ShowAccountPopup() const;
  void CopyToClipboard() const;

  ui::Text* UserId = nullptr;
};

ui::Element Layout(AccountSettingUI& row);

/// The live settings are `core::LiveOptions`' `MenuSound`, `GamePlaySound` and `Quality`.
class SettingMenu : public engine::Component, public SettingsLinks {
 public:
  /// Reads the saved settings into the live ones.
  void LoadSettings() override;
  void Init();
  void SaveSetting();
  void Deactive();

  void Register() const;
  void ChangePassword() const;
  void Support() const;
  void OtherGame() const;
  void AboutUs() const;

  ToggleUI* MenuSoundSetting = nullptr;
  ToggleUI* GamePlaySoundSetting = nullptr;
  ToggleUI* GameQualitySetting = nullptr;
  AccountSettingUI* AccountSetting = nullptr;
  ui::Text* Version = nullptr;

 private:
  void Awake() override;
};

ui::Element Layout(SettingMenu& menu);

}  // namespace screens
