/*
 * Answers the start-up's and the home hub's requests about stories and social channels by passing
 * them on to the story handler, the popup handler and the ring on the story button. Awake provides
 * this one component to the world under three interfaces. A handler or popup that does not exist
 * yet turns a request into a no-op, or into false.
 */
#include "events/stories/story_links.h"

#include "engine/ui/controls/button.h"
#include "events/social/social_media_popup_ui.h"
#include "events/stories/story_button_ui.h"
#include "events/stories/story_handler.h"
#include "shell/controller/popup_handler.h"

namespace screens {

void StoryLinks::Awake() {
  world().Provide<EventLinks>(*this, this);
  world().Provide<HomeEvents>(*this, this);
  world().Provide<HomeDestinations>(*this, this);
}

void StoryLinks::InitStories() {
  if (StoryHandler::instance) StoryHandler::instance->Init();
}

bool StoryLinks::AutoShowSocialMedia() {
  SocialMediaPopupUI* popup = PopupHandler::Instance ? PopupHandler::Instance->SocialMediaPopup : nullptr;
  return popup && popup->AutoShow();
}

void StoryLinks::InitStoryButton(engine::Node& button) {
  auto* ring = button.GetInChildren<StoryButtonUI>();
  if (!ring) {
    // Spawned on the first call only. Later calls find the ring and just run its Init again.
    ring = &ui::Spawn<StoryButtonUI>(button);
    // The hub lays the button out; what a tap on it does is the stories' to say.
    auto* press = button.Get<ui::Button>();
    if (!press) press = &button.Add<ui::Button>();
    press->on_click = [ring] { ring->Click(); };
  }
  ring->Init();
}

void StoryLinks::ShowSocialMedia() {
  if (PopupHandler::Instance && PopupHandler::Instance->SocialMediaPopup)
    PopupHandler::Instance->SocialMediaPopup->ShowPopup();
}

}  // namespace screens
