/*
 * Checks the rules for reward bundles, shop entries, prices, the item catalogue, offers, purchases
 * and request bodies, using small records built by hand or read from JSON. The tests of plain
 * records need no surroundings. Those of the catalogue, offers and purchases first set up a world,
 * which supplies the remote configuration, the device clock or the shop prices that the code under
 * test asks for.
 */
#include <gmock/gmock.h>

#include "model/menu_links.h"
#include "tests/support/model_world.h"

namespace model {
namespace {

using engine::json::Read;
using engine::json::Write;
using testing::ElementsAre;
using testing::SizeIs;

// Coin and gem together make a Pack, while gem with point stays Gem. A card row with number 0
// gives nothing and cPoint names no type, so that bundle is None.
TEST(RewardBundle, Classification) {
  using enum ShopItemType;
  const std::pair<const char*, ShopItemType> cases[] = {
      {R"({"pack":"RarePack"})", Pack},
      {R"({"pack":["RarePack"]})", Pack},
      {R"({"pack":[""],"coin":100})", Coin},
      {R"({"gem":5,"point":3})", Gem},
      {R"({"coin":100,"gem":5})", Pack},
      {R"({"gameItem":[{"type":"Ball","itemId":"02"}]})", GameItem},
      {R"({"card":[{"player_id":"P01","number":2}]})", Card},
      {R"({"card":[{"player_id":"P01","number":0}],"cPoint":4})", None}};
  for (const auto& [text, type] : cases) EXPECT_EQ(Read<EarnShopClass>(text).Type(), type) << text;
  // Two packs and the coins count as three, because coins add one to the number of packs; cPoint
  // adds none.
  EXPECT_EQ(Read<PrizeResponse>(R"({"earn":{"pack":["a","b"],"coin":100}})").GetPackCount(), 3);
  EXPECT_EQ(Read<PrizeResponse>(R"({"earn":{"pack":["a","b"],"cPoint":9}})").GetPackCount(), 2);
}

// An unknown currency, booster or item type, or an amount that is no number, takes the entry off
// sale, even when it calls itself active. An entry without an active field is on sale.
TEST(ShopEntry, WhatCannotBeUnderstoodIsNotSold) {
  const std::pair<const char*, bool> cases[] = {{R"({"cost":{"price":5,"currency":"Gem"}})", true},
                                                {R"({"active":false})", false},
                                                {R"({"cost":{"currency":"Doubloon"}})", false},
                                                {R"({"earn":{"coin":"many"},"active":true})", false},
                                                {R"({"earn":{"booster":["Warp"]}})", false},
                                                {R"({"earn":{"gameItem":[{"type":"Hat"}]}})", false}};
  for (const auto& [text, active] : cases) {
    EXPECT_EQ(ShopItemClass(ShopSku::Gem1, Read<ShopItemResponse>(text)).active, active) << text;
  }
}

TEST(Price, BeforeTheDiscountKeepsTheWholeNumberFormulaUnlessItWouldNotBeAbove) {
  struct Case {
    int price, discount, before;
  };
  // The first try is price / (100 - discount) × 100 in whole numbers: 1000 / 90 is 11, which gives
  // 1100. If the result is not above the price, the multiplication goes first: 7900 / 80 is 98.75,
  // cut to 98. A discount of 100 leaves a divisor of 0 and has to give 0.
  const Case cases[] = {
      {80, 20, 100},                   // 80 / 80 × 100
      {99, 10, 100},                   // 99 / 90 is 1
      {1000, 10, 1100}, {49, 20, 61},  // 49 / 80 is 0: multiplied first
      {79, 20, 98},     {0, 50, 0},   {300, 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((CostShopClass{.price = c.price, .discount = c.discount}.PriceBeforeDiscount()), c.before)
        << c.price << " at " << c.discount << " %";
  }
}

TEST(ItemList, SplitsIntoPacksInOrderOfAppearance) {
  // Rows are grouped by index: the two with index 1 make the first pack and the Gem without an
  // index the second. Index -1 stands outside the packs, and GetCoins takes its 7 from there. The
  // Gem lies in a pack, so GetGems finds none.
  const ItemResponseHandler items(Read<ItemList>(
      R"([{"index":1,"type":"Coin"},{"type":"Gem"},{"index":1},{"index":-1,"type":"Coin","amount":7}])"));
  EXPECT_THAT(items.GetPacks(), ElementsAre(SizeIs(2), SizeIs(1)));
  EXPECT_EQ(items.GetCoins()->amount, 7);
  EXPECT_FALSE(items.GetGems());
}

TEST(Basket, PacksComeInACycle) {
  // Positions start at zero and wrap: 4 modulo 3 is 1, which is "rarepack", matched without regard
  // to case. An empty cycle leaves nothing to divide by and must give None.
  const BallBasketDataConfigResponse rules{.packCycle = {"CommonPack", "rarepack", "Mystery"}};
  EXPECT_EQ(rules.GetSku(4), ShopSku::RarePack);
  EXPECT_EQ(static_cast<int>(rules.GetSku(2)), 23);
  EXPECT_EQ(BallBasketDataConfigResponse().GetSku(0), ShopSku::None);
}

TEST(Catalogue, RemotePricesDecideWhatIsFree) {
  test::ModelWorld world;
  // Has to be stored before SyncData, which brings it into the catalogue. Kit 01 is inactive and
  // has a price; kit 03 names no cost and counts as free.
  world.SetConfig("gameItemData",
                  R"({"kit":[{"itemId":"01","is_active":false,"cost":{"price":9}},{"itemId":"03"}]})");
  GameItemDataControl& catalogue = Meta().GameItemDataControl;
  catalogue.SyncData();
  EXPECT_FALSE(catalogue.GetKit("01")->isActive);

  GameItemProfile inventory;
  inventory.AddRangeToInventory(catalogue.GetFreeGameItems());
  EXPECT_FALSE(inventory.GetGameItem(GameItemType::Kit, "01"));
  EXPECT_TRUE(inventory.GetGameItem(GameItemType::Kit, "03"));

  // A team without an away kit must be tolerated. The defaults then add kit 01, although it was
  // not among the free items.
  UserProfile().team.awayKit = nullptr;
  inventory.AddDefaultsToInventory(UserProfile().team);
  EXPECT_TRUE(inventory.GetGameItem(GameItemType::Kit, "01"));
  // The kit is drawn at random, so one draw proves little; fifty make a kit of the excluded colour
  // likely to show up.
  for (int draw = 0; draw < 50; ++draw)
    EXPECT_NE(catalogue.GetRndKit(core::Colors::Red)->color, core::Colors::Red);
}

TEST(Catalogue, OnlyActivePureItemBundlesArePacks) {
  const test::ModelWorld world;
  const auto kit_only = Read<EarnShopClass>(R"({"gameItem":[{"type":"Kit","itemId":"PER_H"}]})");
  std::vector<ShopItemClass> shop = {{ShopSku::StarterPack, {}, kit_only},
                                     {ShopSku::IRIBundle, {}, kit_only},
                                     {ShopSku::PERBundle, {}, kit_only}};
  // All three entries hold the same kit. This one now gives coins as well and the next is switched
  // off, so IsInPack has to name the third.
  shop[0].earn.coin = 5;
  shop[1].active = false;
  GameItemDataControl& catalogue = Meta().GameItemDataControl;
  catalogue.SetPackList(shop);
  EXPECT_THAT(catalogue.Pack, SizeIs(2));
  EXPECT_EQ(catalogue.IsInPack(catalogue.GetKit("PER_H"), shop), "PERBundle");
  EXPECT_FALSE(catalogue.IsInPack(catalogue.GetKit("01"), shop));
}

TEST(Offers, ExpireAndAreTimedByTheDeviceClock) {
  test::ModelWorld world;
  world.fakes.info.unix_seconds = 100;
  // At time 100 the offer ending at 99 is gone, while the one ending at 100 still counts. That one
  // has no items, so the player comes from the offer after it.
  OfferProfile offers{
      {{.EndUnix = 99, .items = {{"P29"}}}, {.EndUnix = 100}, {.EndUnix = 101, .items = {{"P30"}}}}};
  offers.ClearExpiredOffer();
  EXPECT_THAT(offers.OfferCollection, SizeIs(2));
  EXPECT_EQ(offers.GetOfferPlayer(), "P30");

  OfferMetaDataClass attention;
  attention.SetOfferStartTime(40);
  attention.SetWindowStartTime();
  world.fakes.info.unix_seconds = 107;
  attention.SetWatchTime();
  // watch is 107 - 100, counted from the opening of the window, and dur is 107 - 40, counted from
  // the start of the offer. The start times are not written, so the copy read back counts dur from
  // 0 and gives 107.
  EXPECT_EQ(Write(attention), R"({"click":0,"view":0,"watch":7,"dur":67})");
  EXPECT_EQ(Read<OfferMetaDataClass>(Write(attention)).dur(), 107);

  // A mistyped click falls back to 0 without costing the fields beside it.
  const auto saved = Read<OfferMetaDataClass>(R"({"click":"x","view":5,"id":"P30"})");
  EXPECT_EQ(saved.click, 0);
  EXPECT_EQ(saved.view, 5);
  EXPECT_EQ(saved.id, "P30");
}

TEST(Purchases, OnlyRealMoneyMakesABuyer) {
  // Retired has no price, Gem1 costs Rial and any other sku costs Gem. The object is declared
  // before the world and so is destroyed after it.
  struct Shop : ShopPrices {
    std::optional<CostShopClass> PriceOf(std::string_view sku) const override {
      if (sku == "Retired") return std::nullopt;
      return CostShopClass{.currency = sku == "Gem1" ? CurrencyType::Rial : CurrencyType::Gem};
    }
  } shop;
  test::TestWorld world;
  world.Provide<ShopPrices>(shop);
  PurchaseProfile purchases;
  purchases.Set({{.sku = "Retired"}, {.sku = "Coin1"}});
  EXPECT_FALSE(purchases.IsBuyer());
  purchases.Set({{.sku = "Gem1"}});
  EXPECT_TRUE(purchases.IsBuyer());
}

TEST(Requests, LeaveOutWhatIsAbsent) {
  // Fields without a value are left out rather than written as null. The item type goes out in
  // lower case, although the JSON read elsewhere says "Ball".
  EXPECT_EQ(Write(CreatePurchaseRequest{.sku = "Coin1"}), R"({"sku":"Coin1"})");
  EXPECT_EQ(Write(GameItemAddRequest(GameItemType::Ball, "02")), R"({"type":"ball","item_id":"02"})");
  EXPECT_EQ(Write(GameItemSelectRequest{{.logo = "7"}}), R"({"items":{"logo":"7"}})");
}

}  // namespace
}  // namespace model
