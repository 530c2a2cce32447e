#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/settings/faq_popups.h"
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
  tour.Tap("FeedbackPopupUI/Send");
  tour.Tap("MsgBox/Ok");

  tour.Tap("SettingMenu/AboutUs");
  tour.Snap("AboutUsPopupUI");
  tour.Tap("AboutUsPopupUI/Close");
  tour.Tap("SettingMenu/Back");

  tour.Tap("LeftSidebarUI/GiftCode");
  tour.Type("GiftCodePopupUI/GiftCode", "VELMORA");
  tour.Snap("GiftCodePopupUI");
  // Where codes are given out: the social channels.
  tour.Tap("GiftCodePopupUI/Find");
  tour.Snap("SocialMediaPopupUI_from_gift_code");
  tour.Tap("SocialMediaPopupUI/Close");

  screens::PopupHandler& popups = *screens::PopupHandler::Instance;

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

  // The staff have answered by the next start: the button is marked until the answer is read.
  tour.SkipTime(std::chrono::minutes(6));
  tour.Launch();
  tour.AwaitGone("SplashMenu");
  screens::UiHandler::Instance->ShowMenu(screens::MenuNameEnum::Setting);
  tour.Await("SettingMenu/Feedback/AlarmUI");
  tour.Snap("SettingMenu_answered");
  tour.Tap("SettingMenu/Feedback");
  tour.Snap("FeedbackPopupUI_answer");
}

}  // namespace drive
