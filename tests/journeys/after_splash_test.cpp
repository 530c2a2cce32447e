// The prompts that follow the splash, in their order, and where the chain ends early.
#include <functional>
#include <string>
#include <vector>

#include "core/config/live_options.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/json/json.h"
#include "model/profile/profile_handler.h"
#include "platform/storage.h"
#include "shell/controller/ui_handler.h"
#include "shell/startup/startup_links.h"
#include "tests/support/journey.h"

namespace screens {
namespace {
using testing::ElementsAre;

/// Stands in for the screens the chain leads to and writes down what it asks of them.
struct AfterSplash : test::Journey, HomeLinks, StoreLinks, EventLinks {
  // Runs once before each test and again before each row of the case table, so whatever a row
  // changes (match and login counts, offerAutoShow, credit, the saved purchase) has to be set
  // here, or it would leak into the next row.
  void SetUp() override {
    // The record below names a purchase without a token; the real start of the next case is to find none.
    game.fakes.preferences.DeleteKey("FailedPurchase");
    game.LaunchAtHome();
    // Registered after the launch, so that the chain the test starts itself reaches the overrides
    // below.
    game.world().Provide<HomeLinks>(*this);
    game.world().Provide<StoreLinks>(*this);
    game.world().Provide<EventLinks>(*this);
    core::UIDataClass& flags = core::LiveOptions::Instance->UIData;
    flags.promotionBanner = true;
    flags.offerOnStart = true;
    flags.offerFirstSession = 0;
    flags.offerAutoShow = 0;
    flags.uncompleteMatchAlarm = true;
    model::UserMetaData& played = model::UserProfile().userMetaData;
    // Four matches and three logins sit just past the thresholds: with three matches the table
    // expects no banner, and with two logins no offer.
    played.gamePlayedCount = 4;
    played.loginCount = 3;
    const std::int64_t now = core::UnixTimeCtrl::ins->Now_unix;
    model::UserProfile().offer.OfferCollection = {
        {.EndUnix = static_cast<int>(now + 3600), .items = {{"P30"}}}};
    // Two banners are due; the third is not shown yet, the fourth has begun.
    challenges = {{"Challenge", now + 60, now - 1},
                  {"Carnival", now + 60, now},
                  {"GloryRoad", now + 60, now + 30},
                  {"Challenge", now - 1, now - 60}};
    credit = true;
    // Written only after the launch, so that the purchase is met by the walk under test and not by
    // the launch itself.
    platform::Prefs().SetString("FailedPurchase", engine::json::Write(model::FailedPurchase{.Sku = "Gem1"}));
  }

  // Starts the chain by hand and returns a copy of what it recorded. Clearing first keeps the
  // steps of an earlier walk out of the comparison.
  std::vector<std::string> Walk() {
    steps.clear();
    UiHandler::Instance->SplashDeactive();
    game.Run(1);
    return steps;
  }

  // Reports itself closed at once, so the chain moves on without a tap; two due challenges
  // therefore record "banner" twice.
  void ShowPromoteBanner(const std::vector<engine::ImagePtr>& /*pictures*/, engine::Action closed) override {
    steps.emplace_back("banner");
    engine::Call(closed);
  }
  // Takes no callback, so nothing is recorded after "offer".
  void ShowOfferDetail() override { steps.emplace_back("offer"); }
  bool IsPurchaseFailed(const model::FailedPurchase& /*purchase*/) override { return true; }
  // With credit false the callback is dropped, as when the player closes the prompt, and the walk
  // stops at "purchase" with neither prizes nor offer.
  void ShowFailedPurchase(const model::FailedPurchase& /*purchase*/, engine::Action credited) override {
    steps.emplace_back("purchase");
    if (credit) engine::Call(credited);
  }
  std::vector<ComingChallenge> ChallengeData() override { return challenges; }
  void TakePrizes(engine::Action done) override {
    steps.emplace_back("prizes");
    engine::Call(done);
  }

  std::vector<ComingChallenge> challenges;
  bool credit = true;
  std::vector<std::string> steps;
};

TEST_F(AfterSplash, WalksItsPromptsInOrderAndEndsEarlyWhereAPromptSaysSo) {
  // The baseline: every prompt is due, so each row of the table below can be read as one change to
  // this list.
  EXPECT_THAT(Walk(), ElementsAre("banner", "banner", "purchase", "prizes", "offer"));
  EXPECT_TRUE(UiHandler::Instance->AutoShowOffer);

  const struct {
    const char* what;
    std::function<void(AfterSplash&)> change;
    std::vector<std::string> steps;
    bool auto_show_offer = true;
  } cases[] = {
      {"three played matches show no banner",
       [](AfterSplash&) { model::UserProfile().userMetaData.gamePlayedCount = 3; },
       {"purchase", "prizes", "offer"}},
      {"closing the failed purchase ends the chain",
       [](AfterSplash& chain) { chain.credit = false; },
       {"banner", "banner", "purchase"}},
      {"no saved purchase goes straight on",
       [](AfterSplash&) { platform::Prefs().DeleteKey("FailedPurchase"); },
       {"banner", "banner", "prizes", "offer"}},
      {"an offer shown after matches is not shown by itself",
       [](AfterSplash&) { core::LiveOptions::Instance->UIData.offerAutoShow = 2; },
       {"banner", "banner", "purchase", "prizes", "offer"},
       false},
      {"too few logins show no offer",
       [](AfterSplash&) { model::UserProfile().userMetaData.loginCount = 2; },
       {"banner", "banner", "purchase", "prizes"}},
  };
  // Each row gets a fresh launch, then its single change, then the walk. The change must follow
  // SetUp, which would overwrite it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change(*this);
    EXPECT_EQ(Walk(), c.steps);
    // Read after the walk. Only the offerAutoShow row expects false, although its steps still
    // include the offer.
    EXPECT_EQ(UiHandler::Instance->AutoShowOffer, c.auto_show_offer);
  }
}

TEST_F(AfterSplash, ResumingTheUnfinishedMatchEndsTheChainAndGivingItUpLeadsToTheOffer) {
  // Without the purchase and the challenges only prizes and offer remain, which leaves the
  // unfinished match as the one thing that can end the chain early.
  platform::Prefs().DeleteKey("FailedPurchase");
  challenges.clear();
  platform::Prefs().SetString("MatchId", "left");
  UiHandler::Instance->SplashDeactive();
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/No");
  // The emptiness check comes first because back() on an empty vector is undefined.
  game.RunUntil([&] { return !steps.empty() && steps.back() == "offer"; }, "the offer");
  EXPECT_FALSE(platform::Prefs().HasKey("MatchId"));
  EXPECT_THAT(steps, ElementsAre("prizes", "offer"));

  steps.clear();
  // Giving the match up removed the key, so it is saved again for the second walk.
  platform::Prefs().SetString("MatchId", "left");
  UiHandler::Instance->SplashDeactive();
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/Yes");
  // Gives a wrongly continued chain time to reach the offer; checking straight after the tap could
  // pass too early.
  game.Run(2);
  EXPECT_THAT(steps, ElementsAre("prizes"));
}

}  // namespace
}  // namespace screens
