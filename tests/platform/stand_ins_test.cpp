#include <gmock/gmock.h>

#include "tests/support/fake_device.h"
#include "tests/support/test_world.h"

namespace platform {
namespace {

using Outcome = Prompt::Outcome;
using testing::ElementsAre;

struct StandIns : testing::Test {
  StandIns() { world.Provide<Prompt>(prompt); }

  test::FakePrompt prompt;
  test::TestWorld world;
  std::vector<std::string> events;
};

TEST_F(StandIns, AnAdEndsAsThePlayerChooses) {
  StandInAds ads;
  ads.closed.Subscribe(world.root(),
                       [&](bool rewarded) { events.push_back(rewarded ? "reward" : "closed"); });
  ads.failed.Subscribe(world.root(), [&](const std::string&) { events.push_back("failed"); });
  ads.Configure("app");
  ads.Show("unprepared");
  ads.Prepare("coins");
  for (const Outcome outcome : {Outcome::Finish, Outcome::Cancel, Outcome::Fail}) {
    prompt.outcome = outcome;
    ads.Show("coins");
  }
  EXPECT_THAT(events, ElementsAre("failed", "reward", "closed", "failed"));
}

TEST_F(StandIns, AProductIsSoldAgainOnlyOnceConsumed) {
  StandInBilling store(std::make_shared<test::FakeDeviceInfo>());
  std::set<std::string> tokens;
  store.purchaseSucceededEvent.Subscribe(
      world.root(), [&](const StorePurchase& p) { events.push_back("sold to " + p.developerPayload); });
  store.consumePurchaseSucceededEvent.Subscribe(
      world.root(), [&](const StorePurchase& p) { tokens.insert(p.purchaseToken); });
  store.purchaseFailedEvent.Subscribe(world.root(),
                                      [&](const std::string& error) { events.push_back(error); });
  store.consumePurchaseFailedEvent.Subscribe(world.root(),
                                             [&](const std::string& error) { events.push_back(error); });
  store.Init("key");
  for (int round = 0; round < 2; ++round) {
    store.Purchase("gem1", "7");
    store.Consume("gem1");
  }
  store.Consume("gem1");
  store.Purchase("gem1", "8");
  store.Purchase("gem1", "8");
  prompt.outcome = Outcome::Cancel;
  store.Purchase("gem2", "8");
  EXPECT_THAT(events, ElementsAre("sold to 7", "sold to 7", "Item not owned", "sold to 8",
                                  "Item already owned", "User canceled"));
  EXPECT_EQ(tokens.size(), 2u);
}

}  // namespace
}  // namespace platform
