/*
 * Buys the offer on the home banner by the taps a user would make, then checks that it is credited
 * once and withdrawn, and that a restart changes neither. Snapshots of the holdings, taken before
 * the purchase, after the pack has closed and after the restart, carry the comparison.
 */
#include "core/services/unix_time_ctrl.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/offer_ui.h"
#include "squad/packs/pack_info_popup_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

using OfferJourney = test::Journey;

bool HasOffer(int id) {
  return std::ranges::any_of(model::UserProfile().offer.OfferCollection,
                             [id](const model::OfferClass& offer) { return offer.Id == id; });
}

TEST_F(OfferJourney, TheHomeBannerOpensItsOfferAndTheStandInStoreCreditsItOnce) {
  game.LaunchAtHome();
  game.Await("HomeMenu");
  const OfferUI& banner = *UiHandler::Instance->HomeMenu->Offer;
  game.RunUntil([&] { return banner.inited && banner.node().ActiveInHierarchy(); }, "the offer banner");
  // A copy, because the banner may change once the offer is bought and the checks below still need
  // the old id and sku.
  const model::OfferClass offer = banner.Offer;
  ASSERT_TRUE(banner.ShopItem.has_value());
  const std::string sku = offer.Sku;
  // The store prompt tapped later belongs to a money price, so any other currency ends the test
  // here.
  ASSERT_EQ(banner.ShopItem->cost.currency, model::CurrencyType::Rial) << "the offer is not sold for money";
  const test::Holdings before = test::InMemory();

  game.Tap(banner.node());
  const PackInfoPopupUI& detail = *UiHandler::Instance->PackInfoPopup;
  game.Await("PackInfoPopupUI");
  const PackInfoBoxUI* box = detail.Shown();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->Offer.has_value());
  EXPECT_EQ(box->Offer->Id, offer.Id);
  game.Tap(*box->PriceButton);
  game.Tap("StandInPrompt/Finish");
  // Counted against the earlier snapshot, as the sku may have been bought before: from 1 the wait
  // ends at 2.
  game.RunUntil([&] { return test::InMemory().purchases.count(sku) == before.purchases.count(sku) + 1; },
                "the offer credited");

  // The pack opens as an event, and is tapped through to its end.
  const PackPopupUI& opening = *UiHandler::Instance->PackPopup;
  game.RunUntil([&] { return opening.IsOpen(); }, "the pack's opening");
  // The limit of 60 taps keeps a pack that never closes from hanging the test; the check after the
  // loop then fails.
  for (int i = 0; i < 60 && opening.IsOpen(); ++i) {
    game.Tap("PackPopupUI/Tap");
    game.Run(0.6f);
  }
  EXPECT_FALSE(opening.IsOpen());
  EXPECT_FALSE(HasOffer(offer.Id));
  // The banner may go on showing a different offer; only this one must be gone.
  EXPECT_FALSE(banner.inited && banner.node().ActiveInHierarchy() && banner.Offer.Id == offer.Id);
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));

  const test::Holdings credited = test::InMemory();
  EXPECT_EQ(credited.purchases.count(sku), before.purchases.count(sku) + 1);
  test::ExpectSavedOnServer(game);
  // Nothing is owed at the next start, and the offer bought does not come back.
  game.Await("HomeMenu");
  game.Run(1);
  EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
  // Compares the whole holdings, so a second credit at start-up shows even where the sku's count
  // stays the same.
  EXPECT_EQ(test::InMemory(), credited);
  EXPECT_FALSE(HasOffer(offer.Id));
}

}  // namespace
}  // namespace screens
