/// A seasoned player in the shop, and the purchases it leaves saved.
#pragma once

#include <cstddef>
#include <string>

#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace screens {

inline constexpr const char* kPurchasePath = "/api/purchase/purchase/";

struct ShopJourney : test::Journey {
  void Open(const server::AccountState& state) {
    game.LaunchAtHome(state);
    game.Tap("HeaderUI/Gem");
    game.Await("ShopMenu/Gem1/Buy");
  }

  /// Pays for Gem1 in the store while the server refuses to credit it, and closes the game: the purchase is
  /// left saved, uncredited.
  void LeaveGem1Uncredited() {
    game.backend().Inject({.path = kPurchasePath, .status = 500});
    game.Tap("ShopMenu/Gem1/Buy");
    game.Tap("StandInPrompt/Finish");
    EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
    game.Quit();
  }

  void AwaitProfile() { test::AwaitProfile(game); }
  void ExpectSavedOnServer() { test::ExpectSavedOnServer(game); }

  std::size_t Bought(const std::string& sku) { return test::InMemory().purchases.count(sku); }
};

}  // namespace screens
