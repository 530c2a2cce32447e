/// The popups of other parts of the menus that these screens open. Each does nothing while its popup is not
/// among the menus.
#pragma once

namespace screens {

void OpenAccountPopup();
void OpenRegisterPopup();
void OpenChangePasswordPopup();
/// The social channels, as the home side bar opens them.
void OpenSocialMediaPopup();

}  // namespace screens
