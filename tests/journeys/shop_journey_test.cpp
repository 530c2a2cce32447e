#include <algorithm>
#include <mutex>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/offer_ui.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/theme.h"
#include "shell/widgets/tabs.h"
#include "squad/club/club_menu.h"
#include "squad/club/game_item_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_handler.h"
#include "squad/shop/shop_menu.h"
#include "tests/journeys/shop_journey.h"
#include "tools/drive/driver.h"

namespace screens {
namespace {

using test::Holdings;
using test::InMemory;

TEST_F(ShopJourney, GemsBuyCoinsAfterTheQuestion) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 100;
  state.coin = 50;
  Open(state);
  game.Tap("ShopMenu/Coin1/Buy");
  EXPECT_EQ(game.AwaitMessage(), "ChangeGemToCoin");
  game.Tap("MsgBox/Yes");
  game.RunUntil([] { return model::UserProfile().coin == 650; }, "the coins");
  EXPECT_EQ(model::UserProfile().gem, 70);
  ExpectSavedOnServer();
}

TEST_F(ShopJourney, CoinsBuyAPackByItsCardAndTooFewAreRefused) {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 500;
  Open(state);
  const model::ShopItemClass pack = *ShopHandler::Instance->GetShopItem(model::ShopSku::CommonPack);
  ASSERT_EQ(pack.cost.currency, model::CurrencyType::Coin);
  const auto buy_by_the_card = [&] {
    game.Tap("ShopMenu/CommonPack/Buy");
    game.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  };
  const Holdings before = InMemory();
  buy_by_the_card();
  game.RunUntil([&] { return Bought("CommonPack") == 1; }, "the purchase");
  const PackPopupUI& opening = *UiHandler::Instance->PackPopup;
  game.RunUntil([&] { return opening.IsOpen(); }, "the pack's opening");
  for (int i = 0; i < 40 && opening.IsOpen(); ++i) {
    game.Tap("PackPopupUI/Tap");
    game.Run(0.2f);
  }
  // The pack may hold coins of its own.
  EXPECT_LT(model::UserProfile().coin, before.coin);
  EXPECT_NE(InMemory().cards, before.cards);
  game.Run(2);
  const Holdings after_pack = InMemory();

  // The pack's card does not count the coins first: the server refuses, and nothing is charged.
  buy_by_the_card();
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("MsgBox");
  EXPECT_EQ(InMemory(), after_pack);

  // A screen that counts first asks, and its yes leads to the coins.
  EXPECT_FALSE(model::ProfileHandler::Instance->CheckCurrency(pack.cost.currency, pack.cost.price));
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Yes");
  game.Await("ShopMenu/Coin1/Buy");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
  ExpectSavedOnServer();
}

TEST_F(ShopJourney, TheStandInStoreFinishesCancelsOrFails) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  Open(state);
  for (const char* outcome : {"Cancel", "Fail"}) {
    SCOPED_TRACE(outcome);
    game.Tap("ShopMenu/Gem1/Buy");
    game.Tap(std::string("StandInPrompt/") + outcome);
    EXPECT_EQ(game.AwaitMessage(), "CancelPurchase");
    game.Tap("MsgBox/Ok");
    EXPECT_EQ(model::UserProfile().gem, 10);
  }
  game.errors.clear();
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("StandInPrompt/Finish");
  game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  ExpectSavedOnServer();
}

// The server counts the gems: a booster bought without them is refused, and nothing is charged or saved.
TEST_F(ShopJourney, TooFewGemsAreRefusedByTheServerAndChangeNothing) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 0;
  Open(state);
  const Holdings before = InMemory();
  game.Tap("ShopMenu/Booster2x/Buy");
  EXPECT_EQ(game.AwaitMessage(), "AreypuOk");
  game.Tap("MsgBox/Yes");
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughGem");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("MsgBox");
  EXPECT_EQ(InMemory(), before);
  EXPECT_FALSE(model::UserProfile().booster.IsBoosterActive(
      ShopHandler::Instance->GetShopItem(model::ShopSku::Booster2x)->earn.booster));
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  ExpectSavedOnServer();
}

TEST_F(ShopJourney, AnUncreditedPaymentOutlivesOtherPurchasesAndIsCreditedBeforeTheNext) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 100;
  Open(state);
  const std::size_t bought_before = Bought("Gem1");
  LeaveGem1Uncredited();

  game.LaunchPastSplash();
  game.Tap("FailedPurchasePopupUI/Close");
  game.Tap("HeaderUI/Gem");
  game.Tap("ShopMenu/Coin1/Buy");
  game.Tap("MsgBox/Yes");
  game.RunUntil([] { return model::UserProfile().gem == 70; }, "the coins");
  EXPECT_TRUE(game.fakes.preferences.values.contains("FailedPurchase"));

  // The next store purchase first credits the one that was paid, then sells its own.
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("FailedPurchasePopupUI/Apply");
  game.RunUntil([] { return model::UserProfile().gem == 150; }, "the paid gems");
  game.Tap("StandInPrompt/Finish");
  game.RunUntil([] { return model::UserProfile().gem == 230; }, "the new gems");
  EXPECT_EQ(Bought("Gem1"), bought_before + 2);
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  game.errors.clear();
  ExpectSavedOnServer();
}

// The server refuses a booster that already runs, as when it was bought on another device since the profile
// loaded. The refusal ends only the record of its own payment: an earlier uncredited one is still credited.
TEST_F(ShopJourney, ABoosterRefusedAsActiveDropsOnlyItsOwnRecord) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 1000;
  Open(state);
  const auto buy_booster = [&](const std::string& sku) {
    game.Tap("ShopMenu/" + sku + "/Buy");
    EXPECT_EQ(game.AwaitMessage(), "AreypuOk");
    game.Tap("MsgBox/Yes");
  };
  buy_booster("Booster2x");
  EXPECT_EQ(game.AwaitMessage(), "BoosterActive");
  game.Tap("MsgBox/Ok");
  const std::size_t gems_bought = Bought("Gem1");
  const std::size_t booms_bought = Bought("BoosterBoom");
  LeaveGem1Uncredited();
  const std::string unpaid = game.fakes.secrets.values.at("FailedPurchase/Token");

  game.LaunchPastSplash();
  game.Tap("FailedPurchasePopupUI/Close");
  const auto forget_boosters = [] { model::UserProfile().booster.BoosterCollection.clear(); };
  forget_boosters();
  game.Tap("HeaderUI/Gem");
  const int gems = model::UserProfile().gem;
  const auto refusals = [&] {
    return std::ranges::count_if(game.backend().Requests(), [](const server::SeenRequest& seen) {
      return seen.path == kPurchasePath && seen.status == 400;
    });
  };
  buy_booster("Booster2x");
  game.RunUntil([&] { return refusals() == 1; }, "the refusal");
  game.Run(1);
  EXPECT_FALSE(game.Shows("MsgBox"));
  EXPECT_EQ(model::UserProfile().gem, gems);
  EXPECT_TRUE(game.fakes.preferences.values.contains("FailedPurchase"));
  EXPECT_EQ(game.fakes.secrets.Lookup("FailedPurchase/Token"), unpaid);

  // A booster sold for money: the earlier payment is credited first, then the new one is refused and its
  // record goes.
  buy_booster("BoosterBoom");
  game.Tap("FailedPurchasePopupUI/Apply");
  game.RunUntil([&] { return Bought("Gem1") == gems_bought + 1; }, "the earlier payment");
  forget_boosters();
  game.Tap("StandInPrompt/Finish");
  game.RunUntil([&] { return refusals() == 2; }, "the second refusal");
  game.Run(1);
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  EXPECT_FALSE(game.fakes.secrets.Lookup("FailedPurchase/Token").has_value());
  EXPECT_EQ(model::UserProfile().gem, gems + 80);
  EXPECT_EQ(Bought("BoosterBoom"), booms_bought);
  game.errors.clear();
  ExpectSavedOnServer();
}

// A bundle sold once leaves the shop as soon as it is credited, whether at once or by a replay at start.
TEST_F(ShopJourney, AOneTimeCardGoesOnceItIsCredited) {
  server::AccountState state = server::AccountState::Veteran();
  Open(state);
  const auto buy = [&](const std::string& sku) {
    game.Tap("ShopMenu/" + sku + "/Buy");
    game.Tap("PackInfoPopupUI/BundleBox/PriceButton");
    game.Tap("StandInPrompt/Finish");
  };
  buy("IRIBundle");
  game.RunUntil([&] { return Bought("IRIBundle") == 1; }, "the bundle");
  const PackPopupUI& opening = *UiHandler::Instance->PackPopup;
  game.RunUntil([&] { return opening.IsOpen(); }, "the bundle's opening");
  for (int i = 0; i < 40 && opening.IsOpen(); ++i) {
    game.Tap("PackPopupUI/Tap");
    game.Run(0.2f);
  }
  EXPECT_FALSE(game.Shows("ShopMenu/IRIBundle"));
  EXPECT_EQ(model::UserProfile().team.homeKit->itemId, "IRI_H");

  game.backend().Inject({.path = kPurchasePath, .status = 500});
  buy("PERBundle");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Quit();
  game.LaunchPastSplash();
  game.Tap("FailedPurchasePopupUI/Apply");
  game.RunUntil([&] { return Bought("PERBundle") == 1; }, "the replayed bundle");
  game.Run(1);
  // A replayed bundle is owned but dresses nothing.
  EXPECT_TRUE(model::UserProfile().gameItem.GetGameItem(model::GameItemType::Kit, "PER_H").has_value());
  EXPECT_EQ(model::UserProfile().team.homeKit->itemId, "IRI_H");
  game.Tap("HeaderUI/Gem");
  game.Await("ShopMenu/Gem1/Buy");
  game.Run(1);
  EXPECT_FALSE(game.Shows("ShopMenu/PERBundle"));
  EXPECT_FALSE(game.Shows("ShopMenu/IRIBundle"));
  EXPECT_TRUE(game.Shows("ShopMenu/ESTBundle"));
  game.errors.clear();
  ExpectSavedOnServer();
}

// Older builds kept the token in the record itself: such a record is still credited, and the token leaves it.
TEST_F(ShopJourney, ARecordWithItsTokenInTheClearIsCreditedAndProtected) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  Open(state);
  LeaveGem1Uncredited();
  const std::string token = game.fakes.secrets.values.at("FailedPurchase/Token");
  game.fakes.secrets.Erase("FailedPurchase/Token");
  std::string& record = game.fakes.preferences.values.at("FailedPurchase");
  const std::string kept = R"("Token":"")";
  ASSERT_NE(record.find(kept), std::string::npos) << record;
  record.replace(record.find(kept), kept.size(), R"("Token":")" + token + '"');

  game.LaunchPastSplash();
  game.Await("FailedPurchasePopupUI/Apply");
  EXPECT_EQ(game.fakes.preferences.values.at("FailedPurchase").find(token), std::string::npos);
  EXPECT_EQ(game.fakes.secrets.Lookup("FailedPurchase/Token"), token);
  game.Tap("FailedPurchasePopupUI/Apply");
  game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  game.errors.clear();
  ExpectSavedOnServer();
  EXPECT_EQ(model::UserProfile().gem, 90);
}

// A record whose protected token is gone cannot be credited: the start goes on, it is reported once and kept,
// and the next store purchase is not held up by it.
TEST_F(ShopJourney, ARecordWhoseTokenCannotBeReadIsReportedOnceAndHoldsNothingUp) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  Open(state);
  LeaveGem1Uncredited();
  game.backend().ClearFaults();
  game.fakes.secrets.Erase("FailedPurchase/Token");
  const auto reports = [&] {
    return std::ranges::count_if(game.fakes.analytics.errors, [](const platform::ErrorEvent& error) {
      return error.text == "PurchaseTokenLost";
    });
  };

  for (int start = 0; start < 2; ++start) {
    game.LaunchPastSplash();
    AwaitProfile();
    game.Run(2);
    EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
    EXPECT_FALSE(game.Shows("MsgBox"));
    EXPECT_TRUE(game.fakes.preferences.values.contains("FailedPurchase"));
    EXPECT_EQ(reports(), 1);
  }
  game.errors.clear();
  const std::size_t bought_before = Bought("Gem1");
  game.Tap("HeaderUI/Gem");
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("StandInPrompt/Finish");
  game.RunUntil([] { return model::UserProfile().gem == 90; }, "the new gems");
  EXPECT_EQ(Bought("Gem1"), bought_before + 1);
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  ExpectSavedOnServer();
}

// The comparison with a fresh load counts copies: a doubled item or player is a difference.
TEST_F(ShopJourney, TheFreshLoadComparisonCountsCopies) {
  Open(server::AccountState::Veteran());
  model::ProfileClass& profile = model::UserProfile();
  ASSERT_FALSE(profile.gameItem.InventoryCollection.empty());
  ASSERT_FALSE(profile.team.playerCollection.empty());
  const Holdings held = InMemory();
  profile.gameItem.AddRangeToInventory({profile.gameItem.InventoryCollection.front()});
  EXPECT_NE(InMemory(), held);
  profile.gameItem.InventoryCollection.pop_back();
  ASSERT_EQ(InMemory(), held);
  profile.team.playerCollection.push_back(profile.team.playerCollection.front());
  EXPECT_NE(InMemory(), held);
  profile.team.playerCollection.pop_back();
}

// A tab brings its section into the strip's view. The tabs stand above the strip, so tapping one does not
// move the strip by itself.
TEST_F(ShopJourney, EachTabBringsItsSectionIntoView) {
  Open(server::AccountState::Veteran());
  // The counter's jump waits for the cards' opening.
  game.Run(2);
  const ShopMenu& menu = *UiHandler::Instance->ShopMenu;
  const auto in_view = [&](const engine::Node* section) {
    const auto view = menu.View->node().CanvasBounds();
    const auto heading = section->FindChild("Heading")->CanvasBounds();
    return heading.min.x >= view.min.x - 1 && heading.max.x <= view.max.x + 1;
  };
  ASSERT_TRUE(in_view(menu.GemPosition));
  const auto marked = [&](std::size_t section) {
    return menu.TabGroup->TabCollection.at(section)->Selected();
  };
  EXPECT_TRUE(marked(2)) << "the counter's jump marks the gems' tab";
  EXPECT_FALSE(marked(0));
  const std::pair<const char*, const engine::Node*> tabs[] = {{"Offer", menu.OfferPosition},
                                                              {"Booster", menu.BoosterPosition},
                                                              {"Bundle", menu.BundlePosition},
                                                              {"Coin", menu.CoinPosition},
                                                              {"Gem", menu.GemPosition}};
  for (const auto& [tab, section] : tabs) {
    SCOPED_TRACE(tab);
    ASSERT_FALSE(in_view(section) && std::string_view(tab) != "Gem");
    game.Tap(std::string("ShopMenu/TabGroup/") + tab);
    game.Run(1);
    EXPECT_TRUE(in_view(section));
    // No card is cut at the view's right edge, the strip's end included, and the section's title and first
    // card stand clear of its soft edge.
    const auto view = menu.View->node().CanvasBounds();
    const float soft = menu.View->node().Get<ui::Mask>()->soft_edges.right;
    EXPECT_LE(section->FindChild("Heading")->CanvasBounds().max.x, view.max.x - soft + 1);
    EXPECT_LE(section->FindChild("Cards")->CanvasBounds().max.x, view.max.x - soft + 1);
    for (const ShopItemUI* card : menu.ShopItemCollection) {
      if (!card->ActiveSelf()) continue;
      const auto edge = card->node().CanvasBounds();
      EXPECT_FALSE(edge.min.x < view.max.x - 1 && edge.max.x > view.max.x + 1) << card->node().Name();
    }
  }
}

// At either shape every tab brings its section to one place, the first and the last section too: its cards'
// right edge inside the view's soft edge. Beside it show only cards whose own section's title is in view
// too, so that no card reads as one of a section it is not in.
TEST(ShopStrip, EachTabShowsItsSectionAtOnePlaceWithNoCardAwayFromItsTitle) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome(server::AccountState::Veteran());
    game.Tap("HeaderUI/Gem");
    game.Await("ShopMenu/Gem1/Buy");
    game.Run(2);
    const ShopMenu& menu = *UiHandler::Instance->ShopMenu;
    const std::pair<const char*, const engine::Node*> tabs[] = {{"Offer", menu.OfferPosition},
                                                                {"Bundle", menu.BundlePosition},
                                                                {"Gem", menu.GemPosition},
                                                                {"Coin", menu.CoinPosition},
                                                                {"Booster", menu.BoosterPosition}};
    for (const auto& [tab, section] : tabs) {
      SCOPED_TRACE(tab);
      game.Tap(std::string("ShopMenu/TabGroup/") + tab);
      game.Run(1);
      const engine::Bounds view = menu.View->node().CanvasBounds();
      EXPECT_NEAR(section->FindChild("Cards")->CanvasBounds().max.x, view.max.x - menu.View->SoftEdge(), 1);
      for (const ShopItemUI* card : menu.ShopItemCollection) {
        if (!card->ActiveInHierarchy()) continue;
        const engine::Bounds edge = card->node().CanvasBounds();
        if (edge.max.x <= view.min.x + 1 || edge.min.x >= view.max.x - 1) continue;
        const engine::Bounds title = card->node().Parent()->Parent()->FindChild("Heading")->CanvasBounds();
        EXPECT_TRUE(title.min.x >= view.min.x - 1 && title.max.x <= view.max.x + 1) << card->node().Name();
      }
    }
    game.Quit();
  }
}

// A booster's card has no amount or countdown: its picture stands in the middle of the room between its
// title and its price, rather than leaving a hole above the price.
TEST_F(ShopJourney, ABoostersPictureStandsInTheMiddleOfItsCard) {
  Open(server::AccountState::Veteran());
  game.Run(2);
  const engine::Node& card = game.Await("ShopMenu/Booster2x");
  const engine::Bounds title = card.FindDescendant("Title")->CanvasBounds();
  const engine::Bounds picture = card.FindDescendant("ItemPicture")->CanvasBounds();
  const engine::Bounds buy = card.FindDescendant("Buy")->CanvasBounds();
  EXPECT_NEAR(title.min.y - picture.max.y, picture.min.y - buy.max.y, 2);
}

// The boosters' section and tab show only while a booster is on sale.
TEST_F(ShopJourney, TheBoostersShowOnlyWhileOneIsOnSale) {
  Open(server::AccountState::Veteran());
  EXPECT_TRUE(game.Shows("ShopMenu/BoosterPosition/Cards/Booster2x"));
  EXPECT_TRUE(game.Shows("ShopMenu/TabGroup/Booster"));

  game.PatchConfig("shopData", R"({"Booster2x": {"active": false}, "Booster2xPoint": {"active": false},
                                   "BoosterBasket": {"active": false}, "BoosterBoom": {"active": false}})");
  Open(server::AccountState::Veteran());
  EXPECT_FALSE(game.Shows("ShopMenu/BoosterPosition"));
  EXPECT_FALSE(game.Shows("ShopMenu/TabGroup/Booster"));
  EXPECT_TRUE(game.Shows("ShopMenu/TabGroup/Coin"));
}

}  // namespace
}  // namespace screens
