/// The popups of other parts of the menus that the settings open.
#pragma once

namespace screens {

void OpenAccountPopup();
void OpenRegisterPopup();
void OpenChangePasswordPopup();
/// The social channels, as the home side bar opens them.
void OpenSocialMediaPopup();

}  // namespace screens
