#include "events/career/take_prize_popup_ui.h"
#include "shell/startup/startup_links.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 720;
constexpr float kPack = 150;

Element ChampionRow(PrizeChallengeResultUI& result) {
  return Row(kGap, Icon("menu/Crown", 40), Caption(kBody, "PrizeQueueChampion"),
             Label(kBodyStrong).Named("ChampionTeam").Bind(result.ChampionTeam), Spacer(),
             Amount("effects/Star").Named("ChampionScore").Bind(result.ChampionScore))
      .Named("Champion")
      .FillWidth()
      .Padding({kGap, kSmallGap})
      .Background(kCard)
      .Bind(result.Champion);
}

}  // namespace

Element Layout(PrizeBundleUI& bundle) {
  return Row(kWideGap, Picture().Named("Pack").Size(kPack).Bind(bundle.Packs),
             Amount("currency/Coin", kBigNumber).Named("Coin").Bind(bundle.Coin).Bind(bundle.CoinHolder),
             Amount("currency/Gem", kBigNumber).Named("Gem").Bind(bundle.Gem).Bind(bundle.GemHolder))
      .Named("PrizeBundleUI")
      .Padding(kGap);
}

Element Layout(PrizeChallengeResultUI& result) {
  const Element mine = Row(kGap, Picture().Named("Medal").Size(48).Bind(result.Medal),
                           Label(kHeading).Named("Rank").Bind(result.Rank), Spacer(),
                           Amount("effects/Star").Named("Score").Bind(result.Score))
                           .FillWidth()
                           .Padding({kGap, kSmallGap})
                           .Background(kGoldCard);
  return Column(kSmallGap, Label(kSubheading).Named("ChallengeTitle").Bind(result.Title), mine,
                ChampionRow(result))
      .Named("PrizeChallengeResultUI")
      .FillWidth();
}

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
  const Element panel =
      Column(kGap, TitleRibbon(Label(kTitle).Named("Heading").Bind(popup.Heading)),
             Widget<PrizeChallengeResultUI>()
                 .Named("ChallengeResult")
                 .Bind(popup.ChallengeResultView)
                 .Bind(popup.ChallengeResult),
             Group("Prize", Rays(360).Opacity(0.6f), Widget<PrizeBundleUI>().Bind(popup.Bundle))
                 .FillWidth()
                 .Height(kPack + 2 * kGap),
             answers)
          .Named("PackInfoPopup")
          .Padding({32, 56, 32, 34})
          .Width(kWidth)
          .Background(kPanel)
          .CenterAt(kCenter)
          .Bind(popup.PackInfoPopup);
  return Layer("TakePrizePopupUI", Panel(kShade).Stretch().BlocksPointer(), Sparkles().Stretch(), panel)
      .Hidden();
}

}  // namespace screens
