#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numeric>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/particles.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/home_menu.h"
#include "shell/home/offer_ui.h"
#include "squad/packs/pack_contents.h"
#include "squad/packs/pack_info_popup_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_handler.h"
#include "squad/shop/shop_menu.h"
#include "tests/squad/holdings.h"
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
  EXPECT_EQ(ChanceText(0), "1%");
  EXPECT_EQ(ChanceText(1), "99%");
  EXPECT_EQ(ChanceText(0.35f), "35%");
  EXPECT_EQ(ChancePercent(1), 100);
  EXPECT_EQ(AmountText({100, 500}), "100 - 500");
  EXPECT_EQ(AmountText({50}), "50");
  // Grouped as every other number, in the rows as in the currency line.
  EXPECT_EQ(AmountText({2200, 18000}), "2,200 - 18,000");
  EXPECT_EQ(GainText({18000}), engine::LeftToRight("+18,000"));
  EXPECT_EQ(GainText({2200, 18000}), engine::LeftToRight("+2,200") + " - 18,000");
  EXPECT_EQ(AmountText({0, 0}), "0");
  EXPECT_EQ(AmountText({}), "0");
  // The sign keeps to its own number, and the range's lower end is read first from the right.
  EXPECT_EQ(GainText({100, 500}), engine::LeftToRight("+100") + " - 500");
  EXPECT_EQ(GainText({50}), engine::LeftToRight("+50"));
  PackEarnResponse contents;
  contents.coin = {100, 500};
  contents.gem = {0};
  EXPECT_EQ(CurrencyLine(contents), "<sprite name=coin>100 - 500 ");
}

/// Cards of every player together, duplicates included.
int CardCount() {
  const auto& players = model::UserProfile().team.playerCollection;
  return std::accumulate(players.begin(), players.end(), 0,
                         [](int sum, const model::PlayerPtr& card) { return sum + card->card; });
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
  void ExpectSavedOnServer() { test::ExpectSavedOnServer(game); }
};

TEST_F(PackInfoJourney, TheFullBasketShowsItsPackOpensItAndCreditsItOnce) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  game.LaunchAtHome({.played = 5, .won = 5, .balls = 10, .baskets_opened = 3, .league_points = 0});
  game.Run(1.2f);
  const int cards = CardCount();
  game.Tap("BallBasketUI");
  game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  EXPECT_FALSE(game.Shows("PackInfoPopupUI/OfferBoxV1"));
  game.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  TapThroughTheOpening();
  EXPECT_EQ(model::UserProfile().basket.basket, 4);
  EXPECT_GT(CardCount(), cards);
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
  ExpectSavedOnServer();
}

INSTANTIATE_TEST_SUITE_P(FromTheBannerOrTheCard, ChangedOffer, testing::Bool());

PackInfoPopupUI& Boxes() { return *UiHandler::Instance->PackInfoPopup; }

TEST_F(PackInfoJourney, APackTheCacheLacksOpensAtOnceWithTheEntrysOwnRewardAndIsReadTheNextTime) {
  game.backend().OverrideConfig("CommonPack", "");
  game.LaunchAtHome();
  // The server has it now, but the game was never sent it.
  game.backend().OverrideConfig("CommonPack",
                                R"([{"from": 1, "to": 999, "earn": {"Rki": [5], "coin": [0]}}])");
  model::EarnShopClass prize("CommonPack");
  prize.coin = 100;
  PackInfoBoxUI& box = *Boxes().NormalBoxV2;

  Boxes().ShowPopup(prize, [](bool) {});
  EXPECT_TRUE(game.Shows("PackInfoPopupUI/NormalBoxV2"));
  EXPECT_EQ(box.Coin.Text->GetText(), engine::LeftToRight("+100"));
  EXPECT_FALSE(box.RookieCard->ActiveSelf());
  game.Run(1);
  EXPECT_FALSE(box.RookieCard->ActiveSelf()) << "refilled when the fetch came back";
  box.Close();
  game.Run(0.5f);

  Boxes().ShowPopup(prize, [](bool) {});
  EXPECT_TRUE(box.RookieCard->ActiveSelf());
  EXPECT_EQ(box.RookieCard->Amount->GetText(), "×5");
}

model::ShopItemClass Discounted(model::CurrencyType currency) {
  return {model::ShopSku::KingsPack,
          {.price = 80, .currency = currency, .discount = 20},
          model::EarnShopClass("KingsPack")};
}

TEST_F(PackInfoJourney, TheFormerPriceAndTheLevelAreTheirOwnEntriesWithTheFiguresFilledIn) {
  game.LaunchAtHome();
  PackInfoBoxUI& box = *Boxes().NormalBoxV2;
  const auto entry = [](const char* key, const std::string& figure) {
    return core::Extention::GetLocalizedStringWithArguments("UiTable", key, {figure});
  };
  for (const model::CurrencyType currency : {model::CurrencyType::Gem, model::CurrencyType::Rial}) {
    Boxes().ShowPopup(Discounted(currency), std::nullopt, [](bool) {});
    EXPECT_EQ(box.PriceBeforeDiscount->GetText(), entry("DiscountPrice", "100"));
    EXPECT_EQ(box.Level->GetText(), entry("ProfileLevel", std::to_string(model::UserProfile().level)));
    for (const ui::Text* text : {box.PriceBeforeDiscount, box.Level, box.Price}) {
      EXPECT_EQ(text->GetText().find('{'), std::string::npos) << text->GetText();
    }
    box.Close();
    game.Run(0.5f);
  }
}

// Each rarity box's chance is the chance of each of its cards, so its label names that rarity, as the squad's
// screens name it: a pile of rookies at a lower chance than one pro must not read as the worse pile.
TEST_F(PackInfoJourney, EachRarityBoxNamesTheRarityItsChanceIsFor) {
  game.LaunchAtHome();
  Boxes().ShowPopup("KingsPack", false, [](bool) {});
  game.Run(0.5f);
  const PackInfoBoxUI& box = *Boxes().NormalBoxV2;
  const std::pair<const PackInfoCardUI*, const char*> rarities[] = {
      {box.RookieCard, "Rki"}, {box.ProCard, "Pro"}, {box.SuperStarCard, "Str"}};
  for (const auto& [card, rarity] : rarities) {
    SCOPED_TRACE(rarity);
    ASSERT_TRUE(card->ActiveSelf());
    const std::string label = card->node().FindDescendant("ChanceLabel")->Get<ui::Text>()->GetText();
    EXPECT_NE(label.find(core::Extention::GetLocalizedStringOrText("UiTable", rarity)), std::string::npos)
        << label;
  }
}

// Every box's title ribbon stands out from its panel: of the same colour as the panel, the header sinks into
// it.
TEST_F(PackInfoJourney, EveryBoxsTitleStandsOutFromItsPanel) {
  game.LaunchAtHome();
  const auto middle = [](const engine::Node& node) {
    const ui::Gradient& fill = node.Get<ui::Box>()->style.fill;
    return engine::Mix(fill.top, fill.bottom, 0.5f);
  };
  const PackInfoPopupUI& boxes = Boxes();
  for (const PackInfoBoxUI* box :
       {boxes.NormalBoxV2, boxes.OfferBoxV1, boxes.OfferBoxV2, boxes.OfferBoxV3, boxes.OfferBoxV4}) {
    SCOPED_TRACE(box->node().Name());
    const engine::Color panel = middle(box->node());
    const engine::Color ribbon = middle(*box->node().FindChild("Title"));
    const float apart = std::hypot(panel.r - ribbon.r, panel.g - ribbon.g, panel.b - ribbon.b) * 255;
    EXPECT_GT(apart, 100) << "the ribbon is too near its panel's colour";
  }
}

// The button that trades the offer's player for a video looks the same in every offer design.
TEST_F(PackInfoJourney, TheTradePlayerButtonHasOneStyleInEveryDesign) {
  game.LaunchAtHome();
  const PackInfoPopupUI& boxes = Boxes();
  const auto style = [](const PackInfoBoxUI* box) {
    return box->node().FindDescendant("AdsButton")->Get<ui::Box>()->style.fill.top;
  };
  const engine::Color first = style(boxes.OfferBoxV1);
  for (const PackInfoBoxUI* box : {boxes.OfferBoxV2, boxes.OfferBoxV3, boxes.OfferBoxV4}) {
    SCOPED_TRACE(box->node().Name());
    EXPECT_EQ(style(box), first);
  }
}

// The former price reads as crossed out: its strike is drawn over the figures, level, across their middle.
TEST_F(PackInfoJourney, TheFormerPriceIsStruckThroughOverItsFigures) {
  game.LaunchAtHome();
  PackInfoBoxUI& box = *Boxes().NormalBoxV2;
  Boxes().ShowPopup(Discounted(model::CurrencyType::Gem), std::nullopt, [](bool) {});
  game.Run(1);
  const engine::Node& former = box.PriceBeforeDiscount->node();
  const engine::Node& strike = *box.StrikeLine;
  ASSERT_EQ(strike.Parent(), former.Parent());
  EXPECT_GT(strike.SiblingIndex(), former.SiblingIndex());
  EXPECT_EQ(strike.LocalEulerAngles(), engine::Vec3(0));
  const engine::Bounds text = former.CanvasBounds();
  EXPECT_TRUE(text.Contains(strike.CanvasBounds().Center()));
  // Persian figures stand about half an em: they must keep the least size of a text, and the strike must
  // leave most of them to be seen.
  const float figures = box.PriceBeforeDiscount->DrawnSize() / 2;
  EXPECT_GE(figures, 18);
  EXPECT_LE(strike.CanvasBounds().Size().y, figures / 4);
  box.Close();
  game.Run(0.5f);
}

// In every design the pack's sparkles keep to its picture: none lands on the contents' texts or outside the
// box, and the showcase's pack stands beside its player rather than over him.
TEST_F(PackInfoJourney, ThePacksSparklesKeepToItsPicture) {
  game.LaunchAtHome();
  const model::ShopItemClass entry = Discounted(model::CurrencyType::Rial);
  const model::OfferClass offer{.Id = 7,
                                .StartUnix = core::UnixTimeCtrl::ins->Now_unix - 60,
                                .EndUnix = core::UnixTimeCtrl::ins->Now_unix + 3600,
                                .Sku = "KingsPack",
                                .items = {model::ItemExtradataResponse{.player_id = "P51"}}};
  for (int design = 0; design <= 4; ++design) {
    SCOPED_TRACE(design);
    core::LiveOptions::Instance->UIData.offerDesign = design;
    PackInfoBoxUI& box = design == 0 ? *Boxes().NormalBoxV2
                                     : *std::array{Boxes().OfferBoxV1, Boxes().OfferBoxV2, Boxes().OfferBoxV3,
                                                   Boxes().OfferBoxV4}[design - 1];
    Boxes().ShowPopup(entry, design == 0 ? std::nullopt : std::optional(offer), [](bool) {});
    game.Run(3);
    const engine::Node& art = *box.PackImage->node().Parent();
    const engine::Node* sparkles = nullptr;
    for (const engine::Node* child : art.Children())
      if (child->Get<ui::Particles>()) sparkles = child;
    ASSERT_NE(sparkles, nullptr);
    const engine::Bounds field = sparkles->CanvasBounds();
    EXPECT_EQ(field.Intersection(box.PackImage->node().CanvasBounds()), field);
    EXPECT_TRUE(field.Intersection(box.CenterPanel->CanvasBounds()).Empty());
    if (design == 4) {
      const engine::Bounds player = box.Avatar->node().CanvasBounds();
      const float middle = player.Center().x;
      EXPECT_LT(box.PackImage->node().CanvasBounds().max.x, middle - player.Size().x / 6);
    }
    box.Close();
    game.Run(0.5f);
  }
}

// The box's events go straight to the service: once, also for a player in an A/B test.
TEST_F(PackInfoJourney, TheBoxEventsAreSentOnceUnderAnABTest) {
  game.LaunchAtHome();
  model::UserProfile().activeTest = "Trial";
  Boxes().ShowPopup(Discounted(model::CurrencyType::Gem), std::nullopt, [](bool) {});
  game.Tap("PackInfoPopupUI/NormalBoxV2/PriceButton");
  const auto& analytics = game.fakes.analytics;
  EXPECT_EQ(analytics.Count("Popup:PackInfo:KingsPack:Show"), 1);
  EXPECT_EQ(analytics.Count("Popup:PackInfo:KingsPack:Clik"), 1);
  EXPECT_EQ(analytics.Count("Trial:Popup:PackInfo:KingsPack:Show"), 0);
  EXPECT_EQ(analytics.Count("Trial:Popup:PackInfo:KingsPack:Clik"), 0);
}

// Once the offer's player was changed, the ad button waits until 5 seconds after that offer's end, whichever
// offer is shown meanwhile.
TEST_F(PackInfoJourney, TheChangeOfferButtonWaitsUntilFiveSecondsAfterTheFormerOffersEnd) {
  game.LaunchAtHome(server::AccountState::Veteran());
  const std::string button = "PackInfoPopupUI/OfferBoxV1/AdsButton";
  PackInfoBoxUI& box = *Boxes().OfferBoxV1;
  game.Tap("OfferUI");
  game.Await(button);
  const model::OfferClass former = *box.Offer;
  game.Tap(button);
  ASSERT_EQ(game.fakes.ads.shown.size(), 1);
  game.fakes.ads.closed.Raise(true);
  game.RunUntil([&] { return game.fakes.preferences.values.contains("ChangeOfferUnix"); }, "the change");
  EXPECT_EQ(game.fakes.preferences.values.at("ChangeOfferUnix"), std::to_string(former.EndUnix + 5));
  EXPECT_FALSE(game.Shows(button));
  box.Close();
  game.Run(0.5f);

  core::UnixTimeCtrl& clock = *core::UnixTimeCtrl::ins;
  const struct {
    int now;
    bool shown;
  } moments[] = {{former.EndUnix - 1, false}, {former.EndUnix + 5, false}, {former.EndUnix + 6, true}};
  for (const auto& [now, shown] : moments) {
    SCOPED_TRACE(now - former.EndUnix);
    clock.TimeData.now_unix += now - clock.Now_unix;
    clock.SetUnix();
    ASSERT_EQ(clock.Now_unix, now);
    const model::OfferClass offer{.Id = 7, .StartUnix = now - 600, .EndUnix = now + 3600, .Sku = "KingsPack"};
    Boxes().ShowPopup(Discounted(model::CurrencyType::Rial), offer, [](bool) {});
    game.Run(1);
    EXPECT_EQ(game.Shows(button), shown);
    box.Close();
    game.Run(0.5f);
  }
}

/// The first offer design's opening, watched frame by frame.
struct OfferOpening : PackInfoJourney {
  PackInfoBoxUI& box() { return *Boxes().OfferBoxV1; }
  engine::Node& former() { return box().PriceBeforeDiscount->node(); }

  void Open() {
    const int now = core::UnixTimeCtrl::ins->Now_unix;
    const model::OfferClass offer{.Id = 7, .StartUnix = now - 600, .EndUnix = now + 3600, .Sku = "KingsPack"};
    Boxes().ShowPopup(Discounted(model::CurrencyType::Rial), offer, [](bool) {});
  }
  void ExpectAtRest(engine::Vec2 place, engine::Color colour) {
    EXPECT_EQ(former().AnchoredPosition(), place);
    EXPECT_EQ(box().PriceBeforeDiscount->color, colour);
    EXPECT_EQ(box().CenterPanel->LocalScale(), engine::Vec3(1));
    EXPECT_EQ(box().PriceButton->frame().opacity, 1);
    EXPECT_EQ(box().Price->color, engine::kWhite);
  }
};

TEST_F(OfferOpening, LaysTheFormerPriceOnThePriceButtonWhiteAndBringsItBackInItsColour) {
  game.LaunchAtHome();
  ASSERT_EQ(core::LiveOptions::Instance->UIData.offerAnimation, 1);
  const engine::Vec2 place = former().AnchoredPosition();
  // A colour of its own, for the return to show.
  const engine::Color colour = engine::Color::Hex(0xB4CDF5);
  box().PriceBeforeDiscount->color = colour;
  Open();
  bool on_button = false;
  for (int frame = 0; frame < 180 && !game.Shows("PackInfoPopupUI/OfferBoxV1/Close"); ++frame) {
    game.Step();
    on_button = on_button || (former().LocalPosition() == box().PriceButton->LocalPosition() &&
                              box().PriceBeforeDiscount->color == engine::kWhite);
  }
  EXPECT_TRUE(on_button);
  ExpectAtRest(place, colour);
  box().Close();
  game.Run(0.5f);

  // Closed before it had arrived, the box is whole the next time it opens without the animation.
  Open();
  game.Step();
  box().Close();
  ExpectAtRest(place, colour);
}

/// What a bought pack holds, against what its box promised at that level: every card the rarity boxes
/// count, coins and gems within their ranges, and no kind the box leaves out.
struct BoughtPack : PackInfoJourney, testing::WithParamInterface<std::tuple<model::ShopSku, int>> {};

TEST_P(BoughtPack, HoldsWhatItsBoxPromised) {
  const auto [sku, level] = GetParam();
  server::AccountState state = server::AccountState::Veteran();
  state.level = level;
  state.coin = 100000;
  state.gem = 100000;
  game.LaunchAtHome(state);
  const model::ShopItemClass& entry = *ShopHandler::Instance->GetShopItem(sku);
  core::ConfigClass& config = core::NewFolder::Instance->RemoteConfig;
  const auto bands = config.TryGetKey<std::vector<PackEarnBand>>(entry.earn.FirstPack());
  ASSERT_TRUE(bands);
  const std::optional<PackEarnResponse> promised = PackForLevel(*bands, level);
  ASSERT_TRUE(promised);

  ShopHandler::Instance->Purchase(entry);
  game.RunUntil([&] { return opening().IsOpen(); }, "the pack opening");
  std::map<model::PlayerRarity, int> cards;
  for (const model::ItemResponse& item : opening().Pack) {
    switch (item.type) {
      case model::CurrencyType::Card:
        cards[model::Meta().PlayerDataControl.GetPlayer(item.extra_data->player_id)->rarity] += item.amount;
        break;
      case model::CurrencyType::Coin:
        ASSERT_FALSE(promised->coin.empty());
        EXPECT_GE(item.amount, promised->coin.front());
        EXPECT_LE(item.amount, promised->coin.back());
        break;
      case model::CurrencyType::Gem:
        ASSERT_FALSE(promised->gem.empty());
        EXPECT_GE(item.amount, promised->gem.front());
        EXPECT_LE(item.amount, promised->gem.back());
        break;
      case model::CurrencyType::GameItem:
        EXPECT_NE(std::ranges::find(promised->gameItem, model::GameItemUserClass(*item.game_item_data)),
                  promised->gameItem.end());
        break;
      default: ADD_FAILURE() << "a kind the box does not show: " << engine::EnumName(item.type);
    }
  }
  EXPECT_EQ(cards[model::PlayerRarity::Rki], Sum(promised->Rki));
  EXPECT_EQ(cards[model::PlayerRarity::Pro], Sum(promised->Pro));
  EXPECT_EQ(cards[model::PlayerRarity::Str], Sum(promised->Str));
  TapThroughTheOpening();
}

INSTANTIATE_TEST_SUITE_P(AtTheirLevels, BoughtPack,
                         testing::Values(std::tuple(model::ShopSku::CommonPack, 5),
                                         std::tuple(model::ShopSku::RarePack, 5),
                                         std::tuple(model::ShopSku::EpicPack, 5),
                                         std::tuple(model::ShopSku::LegendaryPack, 2),
                                         std::tuple(model::ShopSku::LegendaryPack, 5),
                                         std::tuple(model::ShopSku::LegendaryPack, 12),
                                         std::tuple(model::ShopSku::ChampionsPack, 5)));

}  // namespace
}  // namespace screens
