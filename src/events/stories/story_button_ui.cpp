/*
 * Shows or hides the story button by the storyV2 flag and picks its ring by whether StoryHandler
 * finds all stories seen; a click opens the story popup if there is one.
 */
#include "events/stories/story_button_ui.h"

#include "core/config/live_options.h"
#include "events/stories/story_handler.h"
#include "events/stories/story_popup_ui.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

void StoryButtonUI::Init() {
  // The component lies inside the button, so the parent is switched to hide the button as a whole.
  engine::Node* button = node().Parent();
  const bool shown = core::LiveOptions::Instance && core::LiveOptions::Instance->UIData.storyV2;
  if (button) button->SetActive(shown);
  if (!shown) return;
  // A missing handler counts as all seen, which gives the white ring.
  const bool all_seen =
      !StoryHandler::instance || StoryHandler::AllSeen(StoryHandler::instance->StoryCollection);
  Circle->SetActive(!all_seen);
  WhiteCircle->SetActive(all_seen);
}

void StoryButtonUI::Click() {
  if (UiHandler::Instance->StoryPopup) UiHandler::Instance->StoryPopup->ShowPopup();
}

// Both rings have the same bounds, so Init can swap them in place; the white one is 3 thick
// against 6.
Element Layout(StoryButtonUI& button) {
  constexpr float kRing = 6;
  return Group("StoryButtonUI",
               Panel({.radius = kRound, .border = kRing, .border_color = kGold})
                   .Named("Circle")
                   .Stretch({-kRing, -kRing, -kRing, -kRing})
                   .Bind(button.Circle),
               Panel({.radius = kRound, .border = kRing / 2, .border_color = kWhite})
                   .Named("WhiteCircle")
                   .Stretch({-kRing, -kRing, -kRing, -kRing})
                   .Hidden()
                   .Bind(button.WhiteCircle))
      .Stretch();
}

}  // namespace screens
