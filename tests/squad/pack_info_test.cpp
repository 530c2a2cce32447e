#include <algorithm>
#include <chrono>
#include <numeric>

#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/offer_ui.h"
#include "squad/packs/pack_contents.h"
#include "squad/packs/pack_info_popup_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_menu.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

PackEarnBand Band(int from, int to, int rookies) {
  PackEarnBand band{.from = from, .to = to};
  band.earn.Rki = {rookies};
  return band;
}

TEST(PackContents, TheBandOfTheLevelDecidesAndALevelNoBandCoversGivesNothing) {
  const std::vector<PackEarnBand> bands = {Band(1, 5, 3), Band(6, 10, 7)};
  ASSERT_TRUE(PackForLevel(bands, 7));
  EXPECT_EQ(PackForLevel(bands, 7)->Rki, std::vector<int>{7});
  EXPECT_EQ(PackForLevel(bands, 1)->Rki, std::vector<int>{3});
  EXPECT_FALSE(PackForLevel(bands, 11));
  EXPECT_FALSE(PackForLevel(bands, 0));
}

TEST(PackContents, ChancesAndAmountsReadAsTheBoxShowsThem) {
  EXPECT_EQ(ChanceText(0), "%1");
  EXPECT_EQ(ChanceText(1), "%99");
  EXPECT_EQ(ChanceText(0.35f), "%35");
  EXPECT_EQ(ChancePercent(1), 100);
  EXPECT_EQ(AmountText({100, 500}), "100 - 500");
  EXPECT_EQ(AmountText({50}), "50");
  EXPECT_EQ(AmountText({0, 0}), "0");
  EXPECT_EQ(AmountText({}), "0");
  PackEarnResponse contents;
  contents.coin = {100, 500};
  contents.gem = {0};
  EXPECT_EQ(CurrencyLine(contents), "<sprite name=coin>100 - 500 ");
}

struct Holdings {
  int coin = 0;
  int gem = 0;
  int cards = 0;
  std::size_t players = 0;
  std::size_t purchases = 0;
  bool operator==(const Holdings&) const = default;
};

Holdings Held() {
  const model::ProfileClass& profile = model::UserProfile();
  const auto& players = profile.team.playerCollection;
  const int cards = std::accumulate(players.begin(), players.end(), 0,
                                    [](int sum, const model::PlayerPtr& card) { return sum + card->card; });
  return {profile.coin, profile.gem, cards, players.size(), profile.purchase.PurchaseCollection.size()};
}

struct PackInfoJourney : test::Journey {
  PackPopupUI& opening() { return *UiHandler::Instance->PackPopup; }
  void TapThroughTheOpening() {
    game.RunUntil([&] { return opening().IsOpen(); }, "the pack opening");
    for (int i = 0; i < 40 && opening().IsOpen(); ++i) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.2f);
    }
    EXPECT_FALSE(opening().IsOpen());
  }
  void ExpectSavedOnServer() {
    const Holdings held = Held();
    game.Launch();
    game.RunUntil([] { return model::ProfileHandler::Instance && model::UserProfile().coin > 0; },
                  "the profile");
    EXPECT_EQ(Held(), held);
  }
};

TEST_F(PackInfoJourney, TheFullBasketShowsItsPackOpensItAndCreditsItOnce) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  game.LaunchAtHome({.played = 5, .won = 5, .balls = 10, .baskets_opened = 3, .league_points = 0});
  game.Run(1.2f);
  const Holdings before = Held();
  game.Tap("BallBasketUI");
  game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  EXPECT_FALSE(game.Shows("PackInfoPopupUI/OfferBoxV1"));
  game.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  TapThroughTheOpening();
  EXPECT_EQ(model::UserProfile().basket.basket, 4);
  EXPECT_GT(Held().cards, before.cards);
  ExpectSavedOnServer();
}

TEST_F(PackInfoJourney, AShopPackCardShowsItsBoxAndBuysItWithCoins) {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 1000;
  game.LaunchAtHome(state);
  game.Tap("HeaderUI/Gem");
  game.Await("ShopMenu/Gem1/Buy");
  game.Run(1);
  // The packs stand between the offers and the bundles: a swipe from the bundles brings them in.
  game.Tap("ShopMenu/TabGroup/Bundle");
  game.Run(1);
  game.Drag("ShopMenu/IRIBundle", "ShopMenu/BVBBundle");
  game.Run(1);
  game.Tap("ShopMenu/CommonPack/Buy");
  game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  // Closing answers no and buys nothing.
  game.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  game.Run(0.5f);
  EXPECT_EQ(model::UserProfile().coin, 1000);
  game.Tap("ShopMenu/CommonPack/Buy");
  game.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  TapThroughTheOpening();
  const auto& seen = game.backend().Requests();
  EXPECT_EQ(std::ranges::count(seen, std::string_view("/api/purchase/purchase/"), &server::SeenRequest::path),
            1);
  // The price is gone and the pack's coins, fewer than it cost, came in.
  EXPECT_GE(model::UserProfile().coin, 600);
  EXPECT_LT(model::UserProfile().coin, 1000);
  ExpectSavedOnServer();
}

/// The offer round turns over while the box is open: the changed offer is the one bought, from the home
/// banner (true) as from the shop's card (false).
struct ChangedOffer : PackInfoJourney, testing::WithParamInterface<bool> {};

TEST_P(ChangedOffer, IsTheOneBought) {
  game.LaunchAtHome(server::AccountState::Veteran());
  ASSERT_FALSE(model::UserProfile().offer.OfferCollection.empty());
  const model::OfferClass before = UiHandler::Instance->HomeMenu->Offer->Offer;
  if (GetParam()) {
    game.Tap("OfferUI");
  } else {
    game.Tap("HeaderUI/Gem");
    game.Await("ShopMenu/Gem1/Buy");
    game.Run(1);
    game.Tap("ShopMenu/TabGroup/Offer");
    game.Run(1);
    game.Tap("ShopMenu/" + before.Sku + "/Buy");
  }
  game.backend().AdvanceClock(std::chrono::days(8));
  game.Tap("PackInfoPopupUI/OfferBoxV1/AdsButton");
  ASSERT_EQ(game.fakes.ads.shown.size(), 1);
  game.fakes.ads.closed.Raise(true);
  game.RunUntil([&] { return model::UserProfile().offer.GetOffer(before.Sku)->Id != before.Id; },
                "the new offer");
  const int changed = model::UserProfile().offer.GetOffer(before.Sku)->Id;
  // The shop's cards follow the change at once.
  if (!GetParam()) EXPECT_EQ(game.Find("ShopMenu/" + before.Sku)->Get<ShopItemUI>()->offer->Id, changed);
  game.Tap("PackInfoPopupUI/OfferBoxV1/PriceButton");
  game.Tap("StandInPrompt/Finish");
  TapThroughTheOpening();
  const auto& seen = game.backend().Requests();
  const auto bought =
      std::ranges::find(seen, std::string_view("/api/purchase/purchase/"), &server::SeenRequest::path);
  ASSERT_NE(bought, seen.end());
  EXPECT_NE(bought->body.find("\"offer_id\":" + std::to_string(changed)), std::string::npos) << bought->body;
  EXPECT_FALSE(model::UserProfile().offer.GetOffer(before.Sku));
}

INSTANTIATE_TEST_SUITE_P(FromTheBannerOrTheCard, ChangedOffer, testing::Bool());

}  // namespace
}  // namespace screens
