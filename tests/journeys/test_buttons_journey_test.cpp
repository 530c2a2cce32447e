/*
 * Presses the testers' buttons on the home screen, the cards and the lineup, and checks their
 * effect on the clock, the server and the user's team. The fixture turns the test setting on and
 * stops at home, so each test starts from a fresh launch. Most checks compare two sides of one
 * action: the requests the fake server saw, and the profile or label the client shows afterwards.
 * Refusals are injected before the press, so that the next matching request meets them.
 */
#include <algorithm>

#include "core/config/live_options.h"
#include "engine/ui/elements.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/cards/player_card_ui.h"
#include "tests/support/journey.h"

namespace {

struct TestButtonsJourney : test::Journey {
  // The setting goes in before the launch, because without it the screens carry no test controls.
  void SetUp() override {
    game.settings.Test = true;
    game.LaunchAtHome();
  }

  // Counts exact path matches, refused requests included, since the server saw those as well.
  int Sent(const std::string& path) {
    const auto requests = game.backend().Requests();
    return static_cast<int>(std::ranges::count(requests, path, &server::SeenRequest::path));
  }

  // A reference into the live profile, so a later call sees what a server answer has changed.
  model::TeamClass& Team() { return model::UserProfile().team; }
};

// Each press moves the clock by exactly a hundredth, and the game speed with it; it stops at 0.
TEST_F(TestButtonsJourney, TimeScaleStepsByHundredthsAndStopsAtZero) {
  EXPECT_EQ(game.TextOf("HomeMenu/TimeScaleLabel"), "Time Scale: 1");
  game.Tap("HomeTestActions/TimeScaleUp");
  EXPECT_FLOAT_EQ(game.world().TimeScale(), 1.01f);
  game.Tap("HomeTestActions/TimeScaleDown");
  // From 1.01 the first press gives 1 and the second 0.99, so both crossing back and going below
  // normal speed are covered.
  game.Tap("HomeTestActions/TimeScaleDown");
  EXPECT_FLOAT_EQ(game.world().TimeScale(), 0.99f);
  // The option and the world's clock hold the speed separately and must agree.
  EXPECT_FLOAT_EQ(core::LiveOptions::Instance->TimeScale, 0.99f);
  EXPECT_EQ(game.TextOf("HomeMenu/TimeScaleLabel"), "Time Scale: 0.99");
  game.world().SetTimeScale(0.01f);
  game.Tap("HomeTestActions/TimeScaleDown");
  // The first press reaches 0; without the lower limit this one would give -0.01.
  game.Tap("HomeTestActions/TimeScaleDown");
  EXPECT_EQ(game.world().TimeScale(), 0);
  EXPECT_EQ(core::LiveOptions::Instance->TimeScale, 0);
  EXPECT_EQ(game.TextOf("HomeMenu/TimeScaleLabel"), "Time Scale: 0");
}

// The caption names the active test; pressing it switches the test on the server and starts the menus again.
TEST_F(TestButtonsJourney, ActiveTestSwitchRestartsTheMenus) {
  EXPECT_THAT(game.TextOf("HomeMenu/TestButton"), testing::HasSubstr("Active Test:\n"));
  game.Tap("HomeMenu/TestButton");
  // The splash must be seen before waiting for it to go; otherwise the wait could end at once,
  // before the restart has begun.
  game.Await("SplashMenu");
  game.AwaitGone("SplashMenu");
  EXPECT_EQ(Sent("/api/profile/activetest/"), 1);
  EXPECT_EQ(model::UserProfile().activeTest, "TestDevice");
  EXPECT_THAT(game.TextOf("HomeMenu/TestButton"), testing::HasSubstr("\"TestDevice\""));
}

// A won match is reported without a match being played.
TEST_F(TestButtonsJourney, WinReportsAMatch) {
  // Counted before the press, so that just the report caused by the button ends the wait.
  const int played = Sent("/api/match/end/");
  game.Tap("HomeTestActions/Win");
  game.RunUntil([&] { return Sent("/api/match/end/") > played; }, "the report");
  // Gives an error message time to appear before its absence is checked.
  game.Run(1);
  EXPECT_FALSE(game.Shows("MsgBox"));
}

// The card of a player the user lacks buys it onto the bench; an owned card gains a card.
TEST_F(TestButtonsJourney, CardButtonsBuyAndAddCards) {
  // Ownership goes by id, since the template and the user's own player are separate entries.
  const auto owned = [&](const model::PlayerPtr& player) {
    return std::ranges::any_of(Team().playerCollection,
                               [&](const auto& mine) { return mine->id == player->id; });
  };
  const auto& templates = model::Meta().PlayerDataControl.PlayerCollection;
  const auto missing =
      std::ranges::find_if(templates, [&](const model::PlayerPtr& player) { return !owned(player); });
  ASSERT_NE(missing, templates.end());
  // The card is built by hand for a player the team lacks, so the test does not depend on which
  // screen would show it.
  auto& locked = ui::Spawn<screens::PlayerCardUI>(*game.Find("HomeMenu"));
  locked.Init(*missing, false, false, false, false);
  ASSERT_NE(locked.BuyTest, nullptr);
  EXPECT_FALSE(locked.AddCardTest->ActiveSelf());
  const std::size_t before = Team().playerCollection.size();
  game.Tap(*locked.BuyTest);
  game.RunUntil([&] { return Team().playerCollection.size() > before; }, "the new player");
  // The new player is expected at the end of the collection.
  const model::PlayerClass& bought = *Team().playerCollection.back();
  EXPECT_EQ(bought.id, (*missing)->id);
  EXPECT_FALSE(bought.pk.empty());

  // The lineup's own cards carry the other button.
  game.Tap("HomeMenu/MyTeam");
  engine::Node& add = game.Await("LineupMenu/AddCardTest");
  // The button hangs directly under its card, which leads to the player. The reference is kept
  // across the request, so the answer has to change this same player.
  const model::PlayerClass& player = *add.Parent()->Get<screens::PlayerCardUI>()->Player;
  const int cards = player.card;
  game.Tap(add);
  game.RunUntil([&] { return player.card == cards + 1; }, "the added card");
}

// A refused request changes nothing on the client and says so, for either button.
TEST_F(TestButtonsJourney, RefusedCardRequestsSayConnectionFailed) {
  const auto& templates = model::Meta().PlayerDataControl.PlayerCollection;
  const auto missing = std::ranges::find_if(templates, [&](const model::PlayerPtr& player) {
    return std::ranges::none_of(Team().playerCollection,
                                [&](const auto& mine) { return mine->id == player->id; });
  });
  ASSERT_NE(missing, templates.end());
  auto& locked = ui::Spawn<screens::PlayerCardUI>(*game.Find("HomeMenu"));
  locked.Init(*missing, false, false, false, false);
  const std::size_t before = Team().playerCollection.size();
  // Status 500 here and 404 below: a server error and a missing resource must end in the same
  // message.
  game.backend().Inject({.path = "/api/player/create/", .status = 500});
  game.Tap(*locked.BuyTest);
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  EXPECT_EQ(Team().playerCollection.size(), before);
  game.Tap("MsgBox/Ok");
  // The card was added to the home screen by the test, so the test removes it before moving on.
  locked.node().Destroy();

  game.Tap("HomeMenu/MyTeam");
  engine::Node& add = game.Await("LineupMenu/AddCardTest");
  const model::PlayerClass& player = *add.Parent()->Get<screens::PlayerCardUI>()->Player;
  const int cards = player.card;
  game.backend().Inject({.path = "/api/player/card/", .status = 404});
  game.Tap(add);
  EXPECT_EQ(game.AwaitMessage(), "ConnectionFailed");
  EXPECT_EQ(player.card, cards);
  // One request in all: the refusal is reported without trying again.
  EXPECT_EQ(Sent("/api/player/card/"), 1);
}

}  // namespace
