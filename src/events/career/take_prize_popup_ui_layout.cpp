#include "events/career/take_prize_popup_ui.h"
#include "events/liveops/challenge_menu.h"
#include "events/prizes/prizes_ui.h"
#include "shell/startup/startup_links.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 720;
constexpr float kPack = 150;

}  // namespace

Element Layout(TakePrizePopupUI& popup) {
  popup.world().Provide<model::PrizeQueue>(popup, &popup);
  const Element answers = Row(kGap,
                              TextButton("Take", kPrimary, "PrizeQueueTake", "icon/gift-fill")
                                  .Width(kButtonWidth + 40)
                                  .OnClick(popup, &TakePrizePopupUI::Accept),
                              TextButton("Later", kQuiet, "PrizeQueueLater")
                                  .Width(kButtonWidth)
                                  .OnClick(popup, &TakePrizePopupUI::Decline)
                                  .Bind(popup.DeclineButton));
  const Element panel = Column(kGap, TitleRibbon(Label(kTitle).Named("Heading").Bind(popup.Heading)),
                               Group("Prize", Rays(360).Opacity(0.6f),
                                     Widget<PrizesUI>(false, kPack / 2).CenterAt(kCenter).Bind(popup.Bundle))
                                   .FillWidth()
                                   .Height(kPack + 2 * kGap),
                               answers)
                            .Named("PackInfoPopup")
                            .Padding({32, 56, 32, 34})
                            .Width(kWidth)
                            .Background(kPanel)
                            .CenterAt(kCenter)
                            .Bind(popup.PackInfoPopup);
  return Layer("TakePrizePopupUI", Panel(kShade).Stretch().BlocksPointer(), Sparkles().Stretch(), panel,
               Widget<ChallengeResultUI>()
                   .Named("ChallengeResult")
                   .Bind(popup.ChallengeResultView)
                   .Bind(popup.ChallengeResult))
      .Hidden();
}

}  // namespace screens
