#include "core/http/new_folder.h"
#include "core/services/ads_handler.h"
#include "platform/billing.h"
#include "platform/device.h"
#include "platform/stand_ins/stand_ins.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

struct StandIns : test::Journey {
  StandIns() {
    game.fakes.device.ads = std::make_shared<platform::StandInAds>();
    game.Launch();
    store().Init(game.settings.Store.PublicKey);
    store().purchaseSucceededEvent.Subscribe(
        store_events_, [this](const platform::StorePurchase& bought) { sold.push_back(bought.productId); });
    store().purchaseFailedEvent.Subscribe(store_events_,
                                          [this](const std::string& why) { refusals.push_back(why); });
  }

  static platform::Billing& store() { return *platform::CurrentDevice().billing; }

  struct : engine::Tracked {
  } store_events_;
  std::vector<std::string> sold, refusals;
};

TEST_F(StandIns, ThePlayerPicksHowAnAdOrAPurchaseEnds) {
  struct Case {
    const char* button;
    // Optional, so that a callback that never ran is told apart from one that ran with false.
    std::optional<bool> rewarded;
    std::vector<std::string> sold, refusals;
  };
  const Case cases[] = {
      {"Finish", true, {"gem1"}, {}},
      {"Cancel", false, {}, {"User canceled"}},
      {"Fail", false, {}, {"The stand-in store failed"}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.button);
    std::optional<bool> rewarded;
    core::AdsHandler::ins->show(core::AdsType::DoubleCoin, [&](bool earned) { rewarded = earned; });
    game.Tap(std::string("StandInPrompt/") + expected.button);
    game.AwaitGone("StandInPrompt");
    EXPECT_EQ(rewarded, expected.rewarded);

    // The events append to the fixture's lists, so what the previous case left has to go first.
    sold.clear();
    refusals.clear();
    store().Purchase("gem1", "payload");
    game.Tap(std::string("StandInPrompt/") + expected.button);
    EXPECT_EQ(sold, expected.sold);
    EXPECT_EQ(refusals, expected.refusals);
    // The next case buys the same product, so it is consumed after each ending.
    store().Consume("gem1");
  }
}

// Which ad placement or product asked matters to a tester only: a player is not shown the raw id.
TEST_F(StandIns, OnlyATestBuildNamesWhatAsked) {
  const std::function<void()> asks[] = {
      [] { core::AdsHandler::ins->show(core::AdsType::DoubleCoin, [](bool) {}); },
      [] { store().Purchase("gem1", "payload"); }};
  for (const bool test : {false, true}) {
    core::NewFolder::Instance->TEST = test;
    for (const auto& ask : asks) {
      SCOPED_TRACE(test);
      ask();
      game.Await("StandInPrompt");
      EXPECT_EQ(game.Shows("StandInPrompt/Subject"), test);
      // Its id is filled in.
      if (test) EXPECT_EQ(game.TextOf("StandInPrompt/Subject").find("{0}"), std::string::npos);
      // Each question is answered before the next is asked, since a new one would replace it.
      game.Tap("StandInPrompt/Cancel");
      game.AwaitGone("StandInPrompt");
    }
  }
}

TEST_F(StandIns, AQuestionThatIsReplacedOrLeftOpenFails) {
  std::vector<platform::Prompt::Outcome> outcomes;
  platform::Prompt& prompt = *game.world().Service<platform::Prompt>();
  const auto record = [&](platform::Prompt::Outcome outcome) { outcomes.push_back(outcome); };
  prompt.Ask(platform::Prompt::Kind::Purchase, "gem1", record);
  prompt.Ask(platform::Prompt::Kind::RewardedAd, "video", record);
  // The replaced question has failed by the time the second Ask returns, before any button is
  // tapped.
  EXPECT_THAT(outcomes, testing::ElementsAre(platform::Prompt::Outcome::Fail));
  game.Tap("StandInPrompt/Finish");
  EXPECT_THAT(outcomes,
              testing::ElementsAre(platform::Prompt::Outcome::Fail, platform::Prompt::Outcome::Finish));

  prompt.Ask(platform::Prompt::Kind::Purchase, "gem2", record);
  // Quitting answers the open question with Fail, and a count of 3 shows that it did so just once.
  // It happens inside the test, while the local list that the callback writes to still exists.
  game.Quit();
  EXPECT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes.back(), platform::Prompt::Outcome::Fail);
}

}  // namespace
}  // namespace screens
