/*
 * Shows and hides the about-us popup by handing its node to UiHandler.
 */
#include "shell/settings/about_us_popup.h"

#include "shell/controller/ui_handler.h"

namespace screens {

void AboutUsPopupUI::ShowPopup() { UiHandler::Instance->ShowPopup(node()); }

void AboutUsPopupUI::Close() { UiHandler::Instance->HidePopup(node()); }

}  // namespace screens
