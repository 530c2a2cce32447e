#include <mutex>

#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/shop/shop_handler.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

constexpr const char* kPurchasePath = "/api/purchase/purchase/";

using test::Holdings;
using test::InMemory;

struct ShopJourney : test::Journey {
  void Open(const server::AccountState& state) {
    game.LaunchAtHome(state);
    game.Tap("HeaderUI/Gem");
    game.Await("ShopMenu/Gem1/Buy");
  }

  void AwaitProfile() { test::AwaitProfile(game); }
  void ExpectSavedOnServer() { test::ExpectSavedOnServer(game); }

  std::size_t Bought(const std::string& sku) { return InMemory().purchases.count(sku); }
};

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

TEST_F(ShopJourney, CoinsBuyAPackAndTooFewLeadToTheCoinSection) {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 500;
  Open(state);
  ShopHandler& shop = *ShopHandler::Instance;
  const model::ShopItemClass pack = *shop.GetShopItem(model::ShopSku::CommonPack);
  ASSERT_EQ(pack.cost.currency, model::CurrencyType::Coin);
  // What the pack's card does once its detail box says yes.
  const auto buy_as_the_card = [&] {
    if (model::ProfileHandler::Instance->CheckCurrency(pack.cost.currency, pack.cost.price))
      shop.Purchase(pack);
  };
  const Holdings before = InMemory();
  buy_as_the_card();
  game.RunUntil([&] { return Bought("CommonPack") == 1; }, "the purchase");
  // The pack may hold coins of its own.
  EXPECT_LT(model::UserProfile().coin, before.coin);
  EXPECT_NE(InMemory().cards, before.cards);
  game.Run(2);
  const Holdings after_pack = InMemory();

  buy_as_the_card();
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Yes");
  game.Await("ShopMenu/Coin1/Buy");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
  // The server says the same when the game did not ask first.
  shop.Purchase(pack);
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Ok");
  game.AwaitGone("MsgBox");
  EXPECT_EQ(InMemory(), after_pack);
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

/// Where a store purchase is cut short, and whether the next start still owes its credit.
struct Interruption {
  const char* name;
  /// Sets the fault up before the purchase.
  std::function<void(drive::Driver&)> arrange;
  /// Runs once the player has paid, and leaves the game running or not.
  std::function<void(drive::Driver&)> cut;
  bool replayed_at_start;
};

void PrintTo(const Interruption& cut, std::ostream* out) { *out << cut.name; }

struct StorePurchaseCut : ShopJourney, testing::WithParamInterface<Interruption> {};

void NoFault(drive::Driver&) {}

const Interruption kInterruptions[] = {
    {"QuitBeforeTheConsume", [](drive::Driver& game) { game.fakes.billing.consumes_to_fail = 1; },
     [](drive::Driver& game) {
       EXPECT_EQ(game.AwaitMessage(), "MarketConnectionError");
       game.Quit();
     },
     true},
    {"QuitWhileTheRequestStalls",
     [](drive::Driver& game) {
       game.backend().Inject(
           {.kind = server::Fault::Kind::Stall, .path = kPurchasePath, .delay = std::chrono::seconds(2)});
     },
     [](drive::Driver& game) {
       game.Run(1);
       // Lets the stalled request go before the game is gone.
       game.backend().ClearFaults();
       game.Quit();
     },
     true},
    {"QuitAtTheRetryOfAFailedRequest",
     [](drive::Driver& game) { game.backend().Inject({.path = kPurchasePath, .status = 500}); },
     [](drive::Driver& game) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Quit();
     },
     true},
    {"RetryAFailedRequest",
     [](drive::Driver& game) { game.backend().Inject({.path = kPurchasePath, .status = 500}); },
     [](drive::Driver& game) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Tap("MsgBox/Ok");
       game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
     },
     false},
    {"QuitWhenTheAnswerIsLost",
     [](drive::Driver& game) {
       game.backend().Inject({.kind = server::Fault::Kind::LoseAnswer, .path = kPurchasePath});
     },
     [](drive::Driver& game) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Quit();
     },
     false},
    {"RetryWhenTheAnswerIsLost",
     [](drive::Driver& game) {
       game.backend().Inject({.kind = server::Fault::Kind::LoseAnswer, .path = kPurchasePath});
     },
     [](drive::Driver& game) {
       EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
       game.Tap("MsgBox/Ok");
       game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
     },
     false},
    {"QuitOnceCredited", NoFault,
     [](drive::Driver& game) {
       game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
       game.Quit();
     },
     false},
};

TEST_P(StorePurchaseCut, IsCreditedExactlyOnce) {
  const Interruption& cut = GetParam();
  std::mutex lines_lock;
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) {
    const std::scoped_lock lock(lines_lock);
    lines.emplace_back(line);
  });
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 10;
  Open(state);
  const std::size_t bought_before = Bought("Gem1");
  cut.arrange(game);
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("StandInPrompt/Finish");
  const std::optional<std::string> token = game.fakes.secrets.Lookup("FailedPurchase/Token");
  ASSERT_TRUE(token.has_value());
  cut.cut(game);
  game.errors.clear();

  game.LaunchPastSplash();
  AwaitProfile();
  if (cut.replayed_at_start) {
    // The record names the purchase; its token is kept apart.
    ASSERT_TRUE(game.fakes.preferences.values.contains("FailedPurchase"));
    EXPECT_EQ(game.fakes.preferences.values.at("FailedPurchase").find(*token), std::string::npos);
    EXPECT_EQ(model::UserProfile().gem, 10);
    game.Tap("FailedPurchasePopupUI/Apply");
  }
  game.RunUntil([] { return model::UserProfile().gem == 90; }, "the gems");
  game.Run(1);
  EXPECT_EQ(Bought("Gem1"), bought_before + 1);
  EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
  ExpectSavedOnServer();
  EXPECT_EQ(model::UserProfile().gem, 90);
  EXPECT_FALSE(game.Shows("FailedPurchasePopupUI"));
  if (cut.replayed_at_start) EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  const std::scoped_lock lock(lines_lock);
  for (const std::string& line : lines) EXPECT_EQ(line.find(*token), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(EachStep, StorePurchaseCut, testing::ValuesIn(kInterruptions),
                         [](const testing::TestParamInfo<Interruption>& info) { return info.param.name; });

TEST_F(ShopJourney, AnUncreditedPaymentOutlivesOtherPurchasesAndIsCreditedBeforeTheNext) {
  server::AccountState state = server::AccountState::Veteran();
  state.gem = 100;
  Open(state);
  const std::size_t bought_before = Bought("Gem1");
  game.backend().Inject({.path = kPurchasePath, .status = 500});
  game.Tap("ShopMenu/Gem1/Buy");
  game.Tap("StandInPrompt/Finish");
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  game.Quit();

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

}  // namespace
}  // namespace screens
