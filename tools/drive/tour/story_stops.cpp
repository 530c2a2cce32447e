/*
 * Opens the stories from the home menu, steps through four of them with a picture of each, then
 * shows the social channels from the sidebar.
 */
#include "engine/ui/graphics/image.h"
#include "events/stories/story_popup_ui.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourStories(Tour& tour) {
  tour.LaunchAtHome();
  tour.Snap("StoryButtonUI");
  tour.Tap("HomeMenu/Story");
  tour.Await("StoryPopupUI/Timers");
  // The popup's timers can be there while the first image has no sprite yet, so the route waits
  // for the sprite itself.
  tour.RunUntil([] { return screens::UiHandler::Instance->StoryPopup->items[0]->Image->Sprite() != nullptr; },
                "the first story's picture");
  tour.Snap("StoryPopupUI", 2);
  // The story with tags, then the one with its prize content.
  tour.Tap("StoryPopupUI/Next");
  tour.Snap("StoryPopupUI_Tags", 2);
  tour.Tap("StoryPopupUI/Next");
  tour.Snap("StoryPopupUI_Prize", 2);
  tour.Tap("StoryPopupUI/Next");
  tour.Snap("StoryPopupUI_Feedback", 2);
  tour.Tap("StoryPopupUI/Close");

  tour.Tap("LeftSidebarUI/SocialMedia");
  tour.Await("SocialMediaPopupUI/Telegram");
  tour.Snap("SocialMediaPopupUI");
}

}  // namespace drive
