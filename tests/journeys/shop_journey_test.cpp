#include "model/profile/profile_handler.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

struct Wallet {
  int coin = 0;
  int gem = 0;
  std::size_t purchases = 0;
  bool operator==(const Wallet&) const = default;
};

Wallet InMemory() {
  const model::ProfileClass& profile = model::UserProfile();
  return {profile.coin, profile.gem, profile.purchase.PurchaseCollection.size()};
}

struct ShopJourney : test::Journey {
  void Open(const server::AccountState& state) {
    game.LaunchAtHome(state);
    game.Tap("HeaderUI/Gem");
    game.Await("ShopMenu/Gem1/Buy");
  }

  /// What a fresh start loads from the server must be what the game held.
  void ExpectSavedOnServer() {
    const Wallet held = InMemory();
    game.Launch();
    game.RunUntil([] { return model::ProfileHandler::Instance && model::UserProfile().coin > 0; },
                  "the profile");
    EXPECT_EQ(InMemory(), held);
  }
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

}  // namespace
}  // namespace screens
