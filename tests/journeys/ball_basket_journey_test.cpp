/*
 * Plays the ball basket on the home screen from filling to opening, the daily limit and the extra
 * basket earned by a video. Each test sets the state through the server-side config and the
 * starting account, taps the basket, then checks the widget's text, the recorded pack popups and
 * the number of requests sent. Config patches come before OpenHome, so that the home screen starts
 * with them.
 */
#include "engine/text/string_tables.h"
#include "shell/catalogue/ui_option.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/header_ui.h"
#include "shell/widgets/progress_bar_ui.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {
namespace {

constexpr char kOpen[] = "/api/profile/basket/";
constexpr char kExtra[] = "/api/profile/decrease/";

struct BasketJourney : test::HomeJourney {
  /// One opening a day, so that the limit is near.
  void Rules(int capacity) {
    // The doubled braces are fmt's escape for literal ones: Rules(10) yields {"capacity": 10,
    // "dayLimit": 1, "firstDayLimit": 1}.
    game.PatchConfig("ballBasket",
                     fmt::format(R"({{"capacity": {}, "dayLimit": 1, "firstDayLimit": 1}})", capacity));
  }
  BallBasketUI& basket() { return *home().BallBasket; }
  std::string Count() { return basket().Text->GetText(); }
  // Checks both nodes, since the limit message has to replace the count and not appear beside it.
  bool SaysLimit() { return basket().Message->ActiveSelf() && !basket().Text->ActiveSelf(); }
};

TEST_F(BasketJourney, AFullBasketOpensThenWaitsForTheNextDayOrAVideo) {
  Rules(10);
  OpenHome({.balls = 10, .baskets_opened = 3});
  game.Run(1.2f);
  EXPECT_EQ(Count(), "10 / 10");
  EXPECT_TRUE(basket().IsFull());
  // Taken before the opening, to compare with afterwards. The later check allows an equal size, so
  // a pack that adds no new entry passes too.
  const int cards = static_cast<int>(profile().team.playerCollection.size());

  game.Tap("BallBasketUI");
  game.RunUntil([&] { return profile().basket.basket == 4; }, "the opened basket");
  EXPECT_EQ(packs.packs.back().can_open, true);
  EXPECT_EQ(profile().basket.ball, 0);
  EXPECT_GE(static_cast<int>(profile().team.playerCollection.size()), cards);
  game.Run(1.2f);
  EXPECT_TRUE(SaysLimit());
  EXPECT_EQ(basket().Message->GetText(), *game.world().strings().Find("UiTable", "DayLimit"));
  EXPECT_EQ(menus().Header->Ball->XpText->GetText(), "0/10");

  // Declining, and a video closed early, change nothing.
  game.Tap("BallBasketUI");
  EXPECT_EQ(game.AwaitMessage(), "WaitUntilNextDayOrWatchVideo");
  game.Tap("MsgBox/No");
  game.Tap("BallBasketUI");
  game.Tap("MsgBox/Yes");
  ASSERT_EQ(game.fakes.ads.shown.size(), 1);
  // Raising false ends the video without its reward, so no request for the extra basket may
  // follow.
  game.fakes.ads.closed.Raise(false);
  game.Run(0.5f);
  EXPECT_EQ(RequestsTo(kExtra), 0);

  game.Tap("BallBasketUI");
  game.Tap("MsgBox/Yes");
  game.fakes.ads.closed.Raise(true);
  // Waits on the profile, because the extra basket is granted by a server answer that arrives
  // after the video closes.
  game.RunUntil([&] { return profile().basket.ads; }, "the extra basket");
  game.Run(1.2f);
  EXPECT_FALSE(SaysLimit());
  EXPECT_EQ(Count(), "0 / 10");

  // Not full: only a preview, and no request.
  game.Tap("BallBasketUI");
  game.Run(0.5f);
  EXPECT_EQ(packs.packs.back().can_open, false);
  // The one request is from the first opening; the preview added none.
  EXPECT_EQ(RequestsTo(kOpen), 1);
}

TEST_F(BasketJourney, WithoutTheVideoOfferTheLimitOnlyAsksToWait) {
  Rules(5);
  game.PatchConfig("AdsOption", R"({"moreDayBasket": false})");
  OpenHome({.balls = 5, .baskets_opened = 3});
  game.Tap("BallBasketUI");
  // The account starts with three opened baskets, so four means that the day's single opening is
  // used up and the next tap meets the limit.
  game.RunUntil([&] { return profile().basket.basket == 4; }, "the opened basket");
  game.Tap("BallBasketUI");
  EXPECT_EQ(game.AwaitMessage(), "WaitUntilNextDay");
  game.Tap("MsgBox/Ok");
  EXPECT_TRUE(game.fakes.ads.shown.empty());
}

TEST_F(BasketJourney, ABasketThatAMatchFilledBouncesUntilItIsEmptied) {
  Rules(3);
  OpenHome({.balls = 1, .baskets_opened = 3});
  game.Run(1.2f);
  EXPECT_EQ(Count(), "1 / 3");
  EXPECT_FALSE(basket().IsFull());
  // Changes the profile directly, as a finished match would; InitBallBasket then makes the open
  // widget show it.
  profile().basket.ball = 3;
  core::Use<match::HomeWidgets>().InitBallBasket();
  game.Run(1.2f);
  EXPECT_EQ(Count(), "3 / 3");
  EXPECT_TRUE(engine::tween::IsTweening(*basket().Pack));
  // The endless bounce of the earlier showing must not outlive it.
  Reopen();
  // Emptied only after a reopening with the basket still full, so a bounce from either earlier
  // showing would be caught below.
  profile().basket.ball = 0;
  Reopen();
  game.Run(1.2f);
  EXPECT_FALSE(engine::tween::IsTweening(*basket().Pack));
  // A bounce stopped midway could leave the pack enlarged or shrunk, so the scale is checked as
  // well as the tween.
  EXPECT_EQ(basket().Pack->LocalScale().x, 1);
}

TEST_F(BasketJourney, AServerCapacityOfNothingGivesAnEmptyBarThatNeverOpens) {
  // With a capacity of 0, four balls would pass a plain 4 >= 0 test for full, and the fill would
  // divide by zero. Both bars must read 0 instead.
  Rules(0);
  OpenHome({.balls = 4, .baskets_opened = 3});
  game.Run(1.2f);
  EXPECT_EQ(basket().ProgressBar->FillAmount->fill, 0);
  EXPECT_EQ(menus().Header->Ball->FillBar->FillAmount->fill, 0);
  EXPECT_FALSE(basket().IsFull());
  game.Tap("BallBasketUI");
  game.Run(0.5f);
  EXPECT_EQ(packs.packs.back().can_open, false);
  EXPECT_EQ(RequestsTo(kOpen), 0);
}

// The box shows the pack that the next opening gives, the one its preview names: the tenth of the cycle is
// the epic pack, the third a rare one, the first a common one.
TEST_F(BasketJourney, TheBoxShowsThePackItsNextOpeningGives) {
  const std::pair<int, std::string> cases[] = {{9, "EpicPack"}, {2, "RarePack"}, {0, "CommonPack"}};
  for (const auto& [opened, pack] : cases) {
    SCOPED_TRACE(pack);
    // The home is opened afresh for each row, because the pack depends on how many baskets the
    // account has opened: 9 opened makes the next one the tenth.
    OpenHome({.balls = 3, .baskets_opened = opened});
    game.Run(1.2f);
    EXPECT_EQ(basket().PackImage->Sprite(), Catalogue().GetShopItemPicture(pack));
    game.Tap("BallBasketUI");
    // Stops the test here if no popup was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(packs.packs.empty());
    EXPECT_EQ(packs.packs.back().name, pack);
    EXPECT_FALSE(packs.packs.back().can_open);
  }
}

}  // namespace
}  // namespace screens
