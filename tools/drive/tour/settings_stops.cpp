#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/settings/faq_popups.h"
#include "shell/settings/gift_code_popup.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The settings with what they open, the gift code and the help, as a player who has played for weeks.
void TourSettings(Tour& tour) {
  tour.LaunchAtHome();
  screens::UiHandler::Instance->ShowMenu(screens::MenuNameEnum::Setting);
  tour.Await("SettingMenu/Quality");
  tour.Snap("SettingMenu");

  tour.Tap("SettingMenu/Feedback");
  tour.Type("FeedbackPopupUI/Feedback", "لطفاً یک لیگ ماهانه هم اضافه کنید؛ بازی خیلی خوبی است!");
  tour.Snap("FeedbackPopupUI");
  tour.Tap("FeedbackPopupUI/Close");

  tour.Tap("SettingMenu/AboutUs");
  tour.Snap("AboutUsPopupUI");
  tour.Tap("AboutUsPopupUI/Close");
  tour.Tap("SettingMenu/Back");

  screens::PopupHandler& popups = *screens::PopupHandler::Instance;
  popups.GiftCodePopup->ShowPopup();
  tour.Type("GiftCodePopupUI/GiftCode", "VELMORA");
  tour.Snap("GiftCodePopupUI");
  tour.Tap("GiftCodePopupUI/Close");

  popups.FaqPopup->ShowPopup(popups.FaqPopup->AllInfs);
  tour.Snap("FaqPopupUI");
  tour.Tap("FaqPopupUI/Serve");
  tour.Snap("FaqItemPopupUI");
  tour.Tap("FaqItemPopupUI/Understood");
  for (const char* page : {"Rarity", "Posts", "PlayerPowers"}) {
    tour.Tap(std::string("FaqPopupUI/") + page);
    tour.Snap(std::string("FaqItemPopupUI_") + page);
    tour.Tap("FaqItemPopupUI/Understood");
  }
}

}  // namespace drive
