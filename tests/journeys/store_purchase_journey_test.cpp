// Money purchases through the store, cut at every step: each is credited exactly once.
#include <algorithm>
#include <mutex>

#include "engine/ui/controls/scroll_view.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/home/offer_ui.h"
#include "shell/popups/msg_box.h"
#include "squad/club/club_menu.h"
#include "squad/club/game_item_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_handler.h"
#include "squad/shop/shop_menu.h"
#include "tests/journeys/shop_journey.h"

namespace screens {
namespace {

using test::Holdings;
using test::InMemory;

/// What is bought with money, where, and what shows it credited.
struct Product {
  // Becomes part of a test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  model::ShopSku sku;
  /// Starts the purchase from the home screen, up to the store's prompt.
  std::function<void(drive::Driver&)> buy;
  // Polled until true, and in the replayed cases expected to be false before the replay. It must
  // therefore not hold for the starting account.
  std::function<bool()> credited;
};

bool OwnsKit(const char* id) {
  return model::UserProfile().gameItem.GetGameItem(model::GameItemType::Kit, id).has_value();
}

// The functions capture nothing and look up the profile and menus when called, so they still work
// after the game has been quit and started again.
const Product kProducts[] = {
    {"Gem1", model::ShopSku::Gem1,
     [](drive::Driver& game) {
       game.Tap("HeaderUI/Gem");
       game.Tap("ShopMenu/Gem1/Buy");
     },
     [] { return model::UserProfile().gem == 90; }},
    {"ClubBundle", model::ShopSku::IRIBundle,
     [](drive::Driver& game) {
       game.Tap("HomeMenu/Club");
       game.Tap("ClubMenu/Packs");
       const std::vector<GameItemUI*>& packs =
           UiHandler::Instance->ClubMenu->CardsOf(model::GameItemType::Pack);
       // A card may have no item, so that is tested before its title is read.
       const auto shown = std::ranges::find_if(packs, [](const GameItemUI* card) {
         return card->GameItem && card->GameItem->title == "IRIBundle";
       });
       // A failed ASSERT leaves only this function, not the test. Here it keeps a position past
       // the last card out of the path.
       ASSERT_NE(shown, packs.end());
       // The position in the list serves as the index in the node path: a match on the second card
       // gives PackCard[1].
       const std::string card = "ClubMenu/PackCard[" + std::to_string(shown - packs.begin()) + "]";
       game.Tap(card);
       game.Tap(card + "/PurchaseButton");
     },
     [] { return OwnsKit("IRI_H"); }},
    // Packs sold for money are sold as offers: through the shop's card, or the home banner.
    {"MoneyPackCard", model::ShopSku::KingsPack,
     [](drive::Driver& game) {
       // The shop's card only opens the pack's info popup; the price button there starts the
       // purchase. The credit shows as the offer leaving the profile.
       game.Tap("HeaderUI/Gem");
       game.Tap("ShopMenu/KingsPack/Buy");
       game.Tap("PackInfoPopupUI/OfferBoxV1/PriceButton");
     },
     [] { return !model::UserProfile().offer.GetOffer("KingsPack"); }},
    {"OfferBanner", model::ShopSku::StarterPack,
     [](drive::Driver& game) {
       // The banner is filled some time after the home menu is up, so its offer is read only once
       // it is ready.
       game.RunUntil([] { return UiHandler::Instance->HomeMenu->Offer->inited; }, "the offer banner");
       ASSERT_EQ(UiHandler::Instance->HomeMenu->Offer->Offer.Sku, "StarterPack");
       game.Tap("OfferUI");
       game.Tap("PackInfoPopupUI/OfferBoxV1/PriceButton");
     },
     [] { return !model::UserProfile().offer.GetOffer("StarterPack"); }},
};

/// Where a store purchase is cut short, and whether the next start still owes its credit.
struct Interruption {
  const char* name;
  /// Sets the fault up before the purchase.
  std::function<void(drive::Driver&)> arrange;
  /// Runs once the player has paid, and leaves the game running or not.
  std::function<void(drive::Driver&, const Product&)> cut;
  // True where the game quits before the server has credited the purchase, so the next start must
  // offer to replay it. False where the credit came before the restart, or where the server had
  // handled the request and only its answer was lost.
  bool replayed_at_start;
};

// GoogleTest finds these by argument type, so they must stay in the namespace of the types.
// Without them a failure would print the parameter as raw bytes.
void PrintTo(const Interruption& cut, std::ostream* out) { *out << cut.name; }
void PrintTo(const Product& product, std::ostream* out) { *out << product.name; }

void AwaitCredit(drive::Driver& game, const Product& product) {
  game.RunUntil(product.credited, "the credit");
}

// The order of the pair must match the order of the generators given to Combine below.
struct StorePurchaseCut : ShopJourney, testing::WithParamInterface<std::tuple<Interruption, Product>> {};

void NoFault(drive::Driver&) {}

const Interruption kInterruptions[] = {
    {"QuitBeforeTheConsume", [](drive::Driver& game) { game.fakes.billing.consumes_to_fail = 1; },
     [](drive::Driver& game, const Product&) {
       // Only one consume is set to fail, so the replay after the restart gets through. The game
       // quits with the box still open and nothing credited.
       EXPECT_EQ(game.AwaitMessage(), "MarketConnectionError");
       game.Quit();
     },
     true},
    {"RetryAFailedConsume", [](drive::Driver& game) { game.fakes.billing.consumes_to_fail = 1; },
     [](drive::Driver& game, const Product& product) {
       EXPECT_EQ(game.AwaitMessage(), "MarketConnectionError");
       // A paid purchase is not credited while its consume has failed; the credit follows the
       // retry.
       EXPECT_FALSE(product.credited());
       game.Tap("MsgBox/Ok");
       AwaitCredit(game, product);
     },
     false},
    {"CloseTheBoxOfAFailedConsume", [](drive::Driver& game) { game.fakes.billing.consumes_to_fail = 1; },
     [](drive::Driver& game, const Product& product) {
       EXPECT_EQ(game.AwaitMessage(), "MarketConnectionError");
       // Closing the box does not give the purchase up: the credit arrives without a tap on Ok.
       game.Tap("MsgBox/Close");
       AwaitCredit(game, product);
     },
     false},
    {"TheStoreForgetsTheProductAcrossARestart",
     [](drive::Driver& game) { game.fakes.billing.consumes_to_fail = 1; },
     [](drive::Driver& game, const Product& product) {
       EXPECT_EQ(game.AwaitMessage(), "MarketConnectionError");
       const model::CostShopClass& cost = ShopHandler::Instance->GetShopItem(product.sku)->cost;
       const std::string name(engine::EnumName(product.sku));
       // A product with no market name of its own goes by its enum name. The result is a copy made
       // before the game quits, so it does not depend on the shop handler afterwards.
       const std::string bought = cost.marketSku.empty() ? name : cost.marketSku;
       game.Quit();
       // The consume went through as the game quit, so the store holds the product no more.
       game.fakes.billing.Consume(bought);
     },
     true},
    {"QuitWhileTheRequestStalls",
     [](drive::Driver& game) {
       game.backend().Inject(
           {.kind = server::Fault::Kind::Stall, .path = kPurchasePath, .delay = std::chrono::seconds(2)});
     },
     [](drive::Driver& game, const Product&) {
       // The request is held for two seconds and the game runs for one, so it quits while the
       // answer is still outstanding.
       game.Run(1);
       // Lets the stalled request go before the game is gone.
       game.backend().ClearFaults();
       game.Quit();
     },
     true},
    {"QuitAtTheRetryOfAFailedRequest",
     [](drive::Driver& game) { game.backend().Inject({.path = kPurchasePath, .status = 500}); },
     [](drive::Driver& game, const Product&) {
       // The server answered 500 and credited nothing, so the saved record has to bring the
       // purchase back.
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Quit();
     },
     true},
    {"RetryAFailedRequest",
     [](drive::Driver& game) { game.backend().Inject({.path = kPurchasePath, .status = 500}); },
     [](drive::Driver& game, const Product& product) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Tap("MsgBox/Ok");
       AwaitCredit(game, product);
     },
     false},
    {"QuitWhenTheAnswerIsLost",
     [](drive::Driver& game) {
       // The server carries the request out and only the answer goes missing. The next start
       // therefore finds the credit in the profile and has nothing to replay.
       game.backend().Inject({.kind = server::Fault::Kind::LoseAnswer, .path = kPurchasePath});
     },
     [](drive::Driver& game, const Product&) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Quit();
     },
     false},
    {"RetryWhenTheAnswerIsLost",
     [](drive::Driver& game) {
       game.backend().Inject({.kind = server::Fault::Kind::LoseAnswer, .path = kPurchasePath});
     },
     [](drive::Driver& game, const Product& product) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       // Sends a purchase the server has already handled. The count in the test shows that it is
       // still entered once.
       game.Tap("MsgBox/Ok");
       AwaitCredit(game, product);
     },
     false},
    {"QuitOnceCredited", NoFault,
     [](drive::Driver& game, const Product& product) {
       AwaitCredit(game, product);
       game.Quit();
     },
     false},
};

TEST_P(StorePurchaseCut, IsCreditedExactlyOnce) {
  const auto& [cut, product] = GetParam();
  const std::string sku(engine::EnumName(product.sku));
  // Lines may be logged from other threads, so the list is locked. Both are declared before the
  // hook, which makes them outlive it.
  std::mutex lines_lock;
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) {
    const std::scoped_lock lock(lines_lock);
    lines.emplace_back(line);
  });
  server::AccountState state = server::AccountState::Veteran();
  // A known start for the gem product: its 80 gems make the 90 that its check expects. A second
  // credit would give 170 and fail the last check.
  state.gem = 10;
  game.LaunchAtHome(state);
  // The account may already have purchases of this product, so only the difference counts.
  const std::size_t bought_before = Bought(sku);
  cut.arrange(game);
  product.buy(game);
  game.Tap("StandInPrompt/Finish");
  // Read before the cut, which may complete the purchase. This is the text that must not turn up
  // in the saved record or in the log.
  const std::optional<std::string> token = game.fakes.secrets.Lookup("FailedPurchase/Token");
  ASSERT_TRUE(token.has_value());
  cut.cut(game, product);
  // Drops the errors that the cut itself caused, so that those after the restart stand alone.
  game.errors.clear();

  // Every case starts again here, even those already credited, because a second credit could also
  // come from a restart.
  game.LaunchPastSplash();
  AwaitProfile();
  if (cut.replayed_at_start) {
    // The record names the purchase; its token is kept apart.
    ASSERT_TRUE(game.fakes.preferences.values.contains("FailedPurchase"));
    EXPECT_EQ(game.fakes.preferences.values.at("FailedPurchase").find(*token), std::string::npos);
    // The replay waits for the player: nothing is credited until Apply is tapped.
    EXPECT_FALSE(product.credited());
    game.Tap("FailedPurchasePopupUI/Apply");
  }
  AwaitCredit(game, product);
  // Leaves time for a second credit or a late popup to appear before the counts are taken.
  game.Run(1);
  EXPECT_EQ(Bought(sku), bought_before + 1);
  EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
  ExpectSavedOnServer();
  EXPECT_TRUE(product.credited());
  EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
  if (cut.replayed_at_start) EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  // The hook is still in place, so another thread could add a line during the loop.
  const std::scoped_lock lock(lines_lock);
  for (const std::string& line : lines) EXPECT_EQ(line.find(*token), std::string::npos) << line;
}

// Ten interruptions by four products make forty tests, with names such as QuitOnceCredited_Gem1.
// The tables must stay above this line, since their values are copied while the file's globals are
// being set up in order.
INSTANTIATE_TEST_SUITE_P(EachStep, StorePurchaseCut,
                         testing::Combine(testing::ValuesIn(kInterruptions), testing::ValuesIn(kProducts)),
                         [](const testing::TestParamInfo<StorePurchaseCut::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

/// A money purchase, from each place that sells one.
struct MoneyPurchase : ShopJourney, testing::WithParamInterface<Product> {};

// The sale is reported in rials, and a purchase through an offer ends the offer's saved view record.
TEST_P(MoneyPurchase, IsReportedInRialsAndEndsTheSavedRecordOfItsOffer) {
  const Product& product = GetParam();
  const std::string sku(engine::EnumName(product.sku));
  // Packs are sold for money only as offers.
  const bool through_offer = sku.find("Pack") != std::string::npos;
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  game.LaunchAtHome(state);
  const std::optional<std::string> record_before = game.fakes.preferences.Lookup("OfferMetaData");
  product.buy(game);
  // Read with the store's prompt open and before paying. By now an offer must have its record,
  // while the other products must have left it as it was.
  const std::optional<std::string> record = game.fakes.preferences.Lookup("OfferMetaData");
  if (through_offer) {
    ASSERT_TRUE(record.has_value());
  } else {
    EXPECT_EQ(record, record_before);
  }
  game.Tap("StandInPrompt/Finish");
  AwaitCredit(game, product);
  game.Run(1);

  const int price = ShopHandler::Instance->GetShopItem(product.sku)->cost.price;
  const auto& sales = game.fakes.analytics.business;
  // One purchase gives one report. The test stops here otherwise, since the first entry is read
  // next.
  ASSERT_EQ(sales.size(), 1);
  EXPECT_EQ(sales[0].currency, "IRR");
  // The shop's price counts thousands of rials: a price of 50 is reported as 50000.
  EXPECT_EQ(sales[0].amount, price * 1000);
  // Both packs are reported as Pack; the club bundle goes under Gem like the gems themselves.
  EXPECT_EQ(sales[0].item_type, through_offer ? "Pack" : "Gem");
  EXPECT_EQ(sales[0].item_id, sku);
  EXPECT_EQ(sales[0].cart_type, "Shop");
  // After a purchase through an offer the record must be gone altogether, not just changed.
  EXPECT_EQ(game.fakes.preferences.Lookup("OfferMetaData"), through_offer ? std::nullopt : record);
  ExpectSavedOnServer();
}

INSTANTIATE_TEST_SUITE_P(FromEachPlace, MoneyPurchase, testing::ValuesIn(kProducts),
                         [](const testing::TestParamInfo<Product>& info) { return info.param.name; });

/// The store a build is made for, and the box that tells its billing cannot be reached.
struct StoreBuild {
  core::ApkType store;
  // Written out because it cannot be built from the enum name: the two do not always spell the
  // store alike.
  const char* unready;
};

void PrintTo(const StoreBuild& build, std::ostream* out) { *out << engine::EnumName(build.store); }

struct StoreName : ShopJourney, testing::WithParamInterface<StoreBuild> {};

// A purchase the store did not complete is reported under the build's store, and a store that cannot bill
// is named in its box, which buys nothing.
TEST_P(StoreName, NamesTheStoreThatFailed) {
  const auto [store, unready] = GetParam();
  const std::string name(engine::EnumName(store));
  // Set before the game opens, so that the whole run belongs to this store.
  game.settings.ApkName = store;
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  Open(state);
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("StandInPrompt/Cancel");
  EXPECT_EQ(game.AwaitMessage(), "CancelPurchase");
  game.Tap("MsgBox/Ok");
  const auto& errors = game.fakes.analytics.errors;
  // Searched for by its prefix, so other reported errors do not disturb the check. The result is
  // an iterator to the report, despite its name.
  const auto null = std::ranges::find_if(
      errors, [](const platform::ErrorEvent& error) { return error.text.starts_with("PurchaseNull-"); });
  ASSERT_NE(null, errors.end());
  EXPECT_EQ(null->text, "PurchaseNull-" + name);
  EXPECT_EQ(null->severity, platform::Severity::Critical);

  // The store stops billing.
  game.fakes.billing.billingNotSupportedEvent.Raise("Billing is unavailable");
  // Taken after billing has stopped, so an equal count later means that the new attempt sent the
  // server nothing.
  const std::size_t requests = game.backend().Requests().size();
  game.Tap("ShopMenu/Gem1/Buy");
  EXPECT_EQ(game.AwaitMessage(), unready);
  EXPECT_EQ(PopupHandler::Instance->MsgBox->Shown().ok, "Retry");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("MsgBox");
  // Gives a late prompt or request the time to show itself before its absence is checked.
  game.Run(1);
  EXPECT_FALSE(game.Shows("StandInPrompt"));
  EXPECT_EQ(game.backend().Requests().size(), requests);
  // With no record saved, the next start has no purchase to replay.
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  EXPECT_EQ(model::UserProfile().gem, 10);
}

INSTANTIATE_TEST_SUITE_P(EachStore, StoreName,
                         testing::Values(StoreBuild{core::ApkType::Bazar, "BazaarConnectionError"},
                                         StoreBuild{core::ApkType::Myket, "MyketConnectionError"}),
                         [](const testing::TestParamInfo<StoreBuild>& info) {
                           return std::string(engine::EnumName(info.param.store));
                         });

}  // namespace
}  // namespace screens
