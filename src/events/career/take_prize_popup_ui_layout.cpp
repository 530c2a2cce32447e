#include "events/career/take_prize_popup_ui.h"
#include "events/liveops/challenge_menu.h"
#include "shell/startup/startup_links.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(TakePrizePopupUI& popup) {
  popup.world().Provide<model::PrizeQueue>(popup, &popup);
  // Behind the pack box, or holding a challenge's result. Both bring the popups' dim of their own, so this
  // layer only keeps taps off the screen beneath: a shade here would darken the screen twice.
  return Layer("TakePrizePopupUI", Group("Blocker").Stretch().BlocksPointer(),
               Widget<ChallengeResultUI>()
                   .Named("ChallengeResult")
                   .Bind(popup.ChallengeResultView)
                   .Bind(popup.ChallengeResult))
      .Hidden();
}

}  // namespace screens
