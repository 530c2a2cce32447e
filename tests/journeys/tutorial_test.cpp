#include <gmock/gmock.h>

#include <set>

#include "engine/text/string_tables.h"
#include "match/ball/ball.h"
#include "match/game/game_data.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/rules/match_class.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "model/league/league.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/counting.h"
#include "squad/cards/player_card_ui.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {

using match::TutorialView;
using screens::TutorialHandler;

struct Lessons : test::Journey {
  /// Starts the tutorial match that follows `won` won matches, as the home screen's Play button does.
  void StartLesson(int won) {
    game.LaunchAtHome({.played = won, .won = won});
    Play();
  }
  /// The coach of the menus greets a user in the lessons: he is answered, and the lesson started where his
  /// mask points, or else as the Play button does.
  void Play() {
    game.Run(1);
    if (game.Shows("AssistantCoach")) {
      game.Tap("AssistantCoach/Close");
      game.AwaitGone("AssistantCoach");
      game.Run(0.5f);
    }
    if (game.Shows("TeamNamePopupUI")) {
      game.Tap("TeamNamePopupUI/Close");
      game.AwaitGone("TeamNamePopupUI");
    }
    if (game.Shows("AssistantMask")) {
      game.Tap("AssistantMask/Target");
    } else {
      match::MatchHandler::Instance->FindMatch();
    }
    player.Join();
  }

  static TutorialHandler& lesson() { return *TutorialHandler::Instance; }
  bool AtMatchEnd() { return game.Shows("MatchEndUI"); }
  /// Collects the rewards and leaves the screen.
  void LeaveMatchEnd() {
    game.Tap("MatchEndUI/RewardBtn");
    game.Tap("MatchEndUI/BackBtn");
  }
  static match::TutorialTryClass Saved() { return match::TutorialTryClass::Load(); }

  test::MatchPlayer player{game};
};

TEST_F(Lessons, TheOpponentFieldsNoneOfTheNewcomersPlayers) {
  StartLesson(0);
  const match::MatchHandler& matches = *match::MatchHandler::Instance;
  std::set<std::string> own;
  for (const auto& player : matches.TeamA.Team.playerCollection) own.insert({player->id, player->name});
  ASSERT_EQ(own.size(), 18U) << "the starting squad's nine, by template and by name";
  ASSERT_GE(matches.TeamB.Team.playerCollection.size(), 7U);
  for (const auto& player : matches.TeamB.Team.playerCollection) {
    EXPECT_FALSE(own.contains(player->id)) << player->id;
    EXPECT_FALSE(own.contains(player->name)) << player->name;
  }
}

TEST_F(Lessons, TheServeLessonTakesThreeAimedServesAndEndsAsAWonMatch) {
  StartLesson(0);
  EXPECT_EQ(lesson().CurrentTutorialStep, TutorialView::Step::servise);
  player.PlayUntil([] { return lesson().trueActionCount == 1; }, "the first good serve");

  // The second serve must land on the left; aimed right it is a failed try.
  player.aim = "Right";
  player.PlayUntil([] { return lesson().falseActionCount >= 1; }, "a serve to the wrong side");
  EXPECT_EQ(lesson().trueActionCount, 1);
  player.aim = "Left";
  player.PlayUntil([] { return lesson().trueActionCount == 2; }, "a serve to the left");
  player.aim = "Right";
  player.PlayUntil([&] { return AtMatchEnd(); }, "the end of the lesson");

  const match::MatchClass& record = match::MatchHandler::Instance->Match;
  EXPECT_EQ(record.CurrentSet->TeamAPoints, 3);
  EXPECT_EQ(record.CurrentSet->TeamBPoints, 0);
  EXPECT_EQ(record.TeamAWinSetNumber, 1);
  EXPECT_EQ(Saved().srv, lesson().trueActionCount + lesson().falseActionCount);
  EXPECT_THAT(player.hints, testing::IsSupersetOf({"Action", "Left", "Right"}));

  LeaveMatchEnd();
  game.RunUntil([] { return model::UserProfile().userMetaData.gameWinCount == 1; }, "the won lesson");
}

TEST_F(Lessons, TheSpikePassAndBlockLessonsEachEndAfterThreeSuccessesWithFailedTriesBetween) {
  const TutorialView::Step expected[] = {TutorialView::Step::spack, TutorialView::Step::pass,
                                         TutorialView::Step::block};
  for (int won : {1, 2, 3}) {
    SCOPED_TRACE(won);
    StartLesson(won);
    EXPECT_EQ(lesson().CurrentTutorialStep, expected[won - 1]);
    // Let go at once: too weak to score, or no jump at the net.
    player.power = 0;
    player.PlayUntil([] { return lesson().falseActionCount >= 1; }, "a failed try");
    player.power = 62;
    player.PlayUntil([&] { return AtMatchEnd(); }, "the end of the lesson");
    EXPECT_EQ(lesson().trueActionCount, 3);
    EXPECT_EQ(match::MatchHandler::Instance->Match.CurrentSet->TeamAPoints, 3);
    // The hands point at the action button, and the block lesson's also at the side to block on.
    EXPECT_THAT(player.hints, testing::Contains("Action"));
    if (won == 3) EXPECT_THAT(player.hints, testing::Contains("Right"));
    player.hints.clear();
    LeaveMatchEnd();
    game.RunUntil([&] { return model::UserProfile().userMetaData.gameWinCount == won + 1; },
                  "the won lesson");
  }
}

// A success counted past the need still ends the lesson, and no later sentence takes the place of the last
// words, whose tap is the only way out.
TEST_F(Lessons, TheLastWordsComeAtThreeSuccessesOrMoreAndNothingReplacesThem) {
  StartLesson(1);
  lesson().trueActionCount = TutorialHandler::kTriesToPass;
  player.PlayUntil([] { return lesson().IsEnding(); }, "the last words");
  EXPECT_EQ(lesson().trueActionCount, TutorialHandler::kTriesToPass + 1);
  lesson().ReleseButtonMsg();
  lesson().MorePushButtonMsg();
  lesson().AceStep();
  EXPECT_EQ(screens::HUDControl::Instance->TutorialDialogBox->Description(), "VeryGoodGoAhead2");
  player.PlayUntil([&] { return AtMatchEnd(); }, "the end of the lesson");
}

// When the first block try is won before the jump hint comes, the hint never comes: the presses must count.
TEST_F(Lessons, BlockPressesCountOnceATryHasPassedWithoutTheJumpHint) {
  StartLesson(3);
  lesson().trueActionCount = 1;
  player.PlayUntil([] { return lesson().JumpBlockerCount > 0; }, "a counted block jump");
  EXPECT_FALSE(lesson().IsShowBlockMsg);
}

// Space is the action button on a keyboard. Held too long in a power lesson, the coach's "let go" box must
// close when the key is let go, as it does for a finger, and a key must close a box that a tap would close.
// While the coach speaks of the action button a tap goes on: his picture of the button stands in his bubble,
// off the real button, and only the hint to tap shows; the tap brings the hand that holds the button.
TEST_F(Lessons, TheCoachsPictureOfTheActionButtonStaysInHisBubbleUntilTheTap) {
  StartLesson(0);
  const screens::TutorialDialogBox& box = *screens::HUDControl::Instance->TutorialDialogBox;
  game.RunUntil(
      [&] {
        if (box.IsOpen() && box.Description() == "ServiceStep1") return true;
        if (box.IsOpen() && game.world().RealTime() - box.ShowTime > 0.4) game.Tap("TutorialDialogBox");
        return false;
      },
      "the sentence about the action button", 120);
  game.Run(0.5f);
  const engine::Node& icon = *box.Icons.at(0);
  ASSERT_TRUE(icon.ActiveInHierarchy());
  const engine::Bounds picture = icon.CanvasBounds();
  const engine::Bounds bubble = game.Find("TutorialDialogBox/Speech")->CanvasBounds();
  EXPECT_EQ(picture.Intersection(bubble), picture);
  const engine::Bounds action = screens::HUDControl::Instance->HudButtonManager->ActionlBtn->CanvasBounds();
  EXPECT_TRUE(picture.Intersection(action).Empty());
  EXPECT_TRUE(game.Shows("TutorialDialogBox/TapHint"));
  EXPECT_FALSE(game.Shows("HudCanvas/RightHand"));
  game.Tap("TutorialDialogBox");
  game.Run(0.3f);
  EXPECT_FALSE(box.IsOpen());
  EXPECT_TRUE(game.Shows("HudCanvas/RightHand"));
}

TEST_F(Lessons, AKeyboardPlayerLetsGoOfTheHintAndClosesTheBoxByAKey) {
  StartLesson(1);
  const screens::TutorialDialogBox& box = *screens::HUDControl::Instance->TutorialDialogBox;
  const auto space = [&](engine::InputEvent::Type type) {
    game.world().input().Push({.type = type, .text = "Fire1"});
    game.Step();
  };
  const double until = game.world().RealTime() + 240;
  bool holding = false;
  while (!box.IsOpen() || box.Description() != "ReleseButton") {
    ASSERT_LT(game.world().RealTime(), until) << "no hint to let go";
    if (box.IsOpen()) {
      if (game.world().RealTime() - box.ShowTime > 0.4) game.Tap("TutorialDialogBox");
    } else if (!holding && game.Shows("HudCanvas/Action")) {
      holding = true;
      space(engine::InputEvent::Type::ButtonDown);
    }
    game.Step();
  }
  game.Run(1);
  EXPECT_TRUE(box.IsOpen()) << "the key is still held";
  EXPECT_EQ(game.world().TimeScale(), 0);
  space(engine::InputEvent::Type::ButtonUp);
  game.Step();
  EXPECT_FALSE(box.IsOpen());
  EXPECT_GT(game.world().TimeScale(), 0);

  // Shown with nothing held, the box outlives its first moments and waits for a press.
  lesson().ReleseButtonMsg();
  game.Run(1);
  ASSERT_TRUE(box.IsOpen());
  game.PressKey(engine::Key::Enter);
  game.Step();
  EXPECT_FALSE(box.IsOpen());
  EXPECT_GT(game.world().TimeScale(), 0);
}

// A scored serve passes its try when it lands deep enough (past 3 m) on the side that the try asks for:
// anywhere for the first, left (z above 0) for the second, right for the third. The limits themselves fail.
TEST_F(Lessons, AServeTryPassesOnlyPastItsLimits) {
  StartLesson(0);
  struct Case {
    int passed_before;
    engine::Vec3 landing;
    bool passes;
  };
  const Case cases[] = {{0, {0, 0, 0}, true},       {1, {3, 0, 0.5f}, false},    {1, {3.1f, 0, 0}, false},
                        {1, {3.1f, 0, 0.5f}, true}, {2, {3.1f, 0, 0.5f}, false}, {2, {3.1f, 0, -0.5f}, true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.passed_before << " " << row.landing.x << " " << row.landing.z);
    lesson().trueActionCount = row.passed_before;
    lesson().passed = false;
    lesson().ball->LastBallFallPos = row.landing;
    lesson().ScoreState(match::BallState::PithB, match::TeamNames::TeamA);
    EXPECT_EQ(lesson().passed, row.passes);
  }
  // A point to the other side is no pass, wherever it lands.
  lesson().trueActionCount = 0;
  lesson().passed = false;
  lesson().ScoreState(match::BallState::PithA, match::TeamNames::TeamB);
  EXPECT_FALSE(lesson().passed);
}

// The skip button comes with the tenth failed try, not the ninth.
TEST_F(Lessons, TheSkipButtonComesWithTheTenthFailure) {
  StartLesson(1);
  const engine::Node& skip = *lesson().TutorialStep->SkiBtn;
  lesson().falseActionCount = TutorialHandler::kFailuresBeforeSkip - 2;
  for (const bool shown : {false, true}) {
    const int failures = lesson().falseActionCount + 1;
    lesson().passed = false;
    lesson().ScoreState(match::BallState::Out, match::TeamNames::TeamB);
    player.PlayUntil([&] { return lesson().falseActionCount == failures; }, "the verdict");
    EXPECT_EQ(skip.ActiveSelf(), shown) << failures;
  }
}

TEST_F(Lessons, AnUnreadableTryRecordStartsAfresh) {
  game.LaunchAtHome({.played = 0, .won = 0});
  platform::Prefs().SetString("TutorialTry", R"({"srv": "many)");
  Play();
  player.PlayUntil([] { return lesson().trueActionCount == 1; }, "the first good serve");
  EXPECT_EQ(Saved().srv, 1 + lesson().falseActionCount);
}

// Until the jump hint of the first try, a jump press does nothing; after it the second jump of the lesson
// passes the try it falls in.
TEST_F(Lessons, BlockJumpsCountFromTheJumpHintAndTheSecondPasses) {
  StartLesson(3);
  match::TeamHandler& side = *lesson().TeamA;
  side.JumpBlocker();
  EXPECT_EQ(lesson().JumpBlockerCount, 0);
  lesson().IsShowBlockMsg = true;
  side.JumpBlocker();
  EXPECT_EQ(lesson().JumpBlockerCount, 1);
  EXPECT_FALSE(lesson().passed);
  side.JumpBlocker();
  EXPECT_TRUE(lesson().passed);
}

// The pass lesson judges the set itself: the try passes as the user's side sets, whoever then wins the point,
// and a point won without a set of the user's side is no pass.
TEST_F(Lessons, APassTryPassesOnTheUsersSetWhoeverWinsThePoint) {
  StartLesson(2);
  ASSERT_EQ(lesson().CurrentTutorialStep, TutorialView::Step::pass);
  struct Case {
    bool set;
    match::TeamNames winner;
    bool passes;
  };
  const Case cases[] = {{true, match::TeamNames::TeamB, true},
                        {false, match::TeamNames::TeamA, false},
                        {true, match::TeamNames::TeamA, true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.set << " " << static_cast<int>(row.winner));
    const int tries = lesson().trueActionCount + lesson().falseActionCount;
    const int passed = lesson().trueActionCount;
    lesson().passed = false;
    if (row.set) lesson().SendBallPass(*lesson().TeamA);
    lesson().ScoreState(match::BallState::Out, row.winner);
    player.PlayUntil([&] { return lesson().trueActionCount + lesson().falseActionCount > tries; },
                     "the verdict");
    EXPECT_EQ(lesson().trueActionCount, passed + (row.passes ? 1 : 0));
  }
}

// The skip button ends the lesson as passed, once however often it is pressed, and counts no try.
TEST_F(Lessons, OnePressOfSkipEndsTheLessonOnceAndCountsNoTry) {
  StartLesson(1);
  game.Run(0.5f);
  game.Tap("TutorialDialogBox");
  lesson().TutorialStep->ChangeSkipBtnActivation(true);
  const int counted = Saved().spk;
  game.Tap("TutorialStepUI/Skip");
  game.Run(0.5f);
  // The last words cover the button; a second press can still have come in the same moment.
  lesson().TutorialStep->Skip();
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:spack:ShowEndMsg"), 1);
  EXPECT_EQ(lesson().trueActionCount, lesson().trueActionNeed);
  EXPECT_EQ(screens::HUDControl::Instance->TutorialDialogBox->Description(), "VeryGoodGoAhead2");
  player.PlayUntil([&] { return AtMatchEnd(); }, "the end of the lesson");
  EXPECT_EQ(Saved().spk, counted);
  EXPECT_EQ(match::MatchHandler::Instance->Match.CurrentSet->TeamAPoints, 3);
}

// However the match comes to its end, the end screen takes the lesson's step panel off the court view, and
// the lessons write their caption on that same panel.
TEST_F(Lessons, TheMatchEndHidesTheStepPanelItself) {
  StartLesson(1);
  game.Run(0.5f);
  game.Tap("TutorialDialogBox");
  game.Await("TutorialStepUI");
  match::GameHandler::ins->EndGame();
  game.Await("MatchEndUI");
  EXPECT_FALSE(game.Shows("TutorialStepUI"));
  ASSERT_EQ(lesson().currentStepTxt, lesson().TutorialStep->Text);
  EXPECT_FALSE(lesson().currentStepTxt->GetText().empty());
}

// The record is written key by key with the sum of the four counts; the sum read back is not believed.
TEST_F(Lessons, TheTryRecordIsWrittenWithItsSumAndReadWithoutIt) {
  game.LaunchAtHome({.played = 0, .won = 0});
  EXPECT_EQ(match::TutorialTryClass{.srv = 3}.Text(),
            R"({"srv":3,"spk":0,"pas":0,"blk":0,"time":0,"sum":3})");
  platform::Prefs().SetString("TutorialTry", R"({"srv":1,"spk":2,"pas":0,"blk":4,"time":30,"sum":99})");
  const match::TutorialTryClass read = Saved();
  EXPECT_EQ(read.sum(), 7);
  EXPECT_EQ(read.time, 30);
  EXPECT_EQ(read.GetTryCount("block"), 4);
  EXPECT_EQ(read.GetTryCount("critical"), 0);
}

}  // namespace

namespace {

/// The first regular match, or the one before or after it.
struct AceHint : test::Journey {
  void Start(int won) {
    game.LaunchAtHome({.played = won, .won = won});
    if (won < model::UserMetaData::kTutorialMatches) {
      match::MatchHandler::Instance->FindMatch();
      game.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
                    "the match");
    } else {
      drive::StartMatchFromHome(game);
      drive::AwaitUserServe(game);
    }
  }
  static screens::TutorialDialogBox& box() { return *screens::HUDControl::Instance->TutorialDialogBox; }
};

// The ace hint belongs to the first regular match, the one after four won lessons, and comes once.
TEST_F(AceHint, ComesOnlyAfterExactlyFourWinsAndOnce) {
  for (const int won : {3, 4, 5}) {
    SCOPED_TRACE(won);
    Start(won);
    TutorialHandler::Instance->AceStep();
    EXPECT_EQ(box().IsOpen() && box().Description() == "AceStep", won == 4);
    if (won != 4) continue;
    box().ShowTime -= 1;
    box().Click();
    TutorialHandler::Instance->AceStep();
    EXPECT_FALSE(box().IsOpen());
  }
}

// In that match the hint comes as the meter fills at the user's serve, and its tap points at the risky
// button.
TEST_F(AceHint, ComesAsTheMeterFillsAtTheServeAndPointsAtTheRiskyButton) {
  Start(4);
  match::GameHandler& match = *match::GameHandler::ins;
  screens::HudButtonManager& controls = *screens::HUDControl::Instance->HudButtonManager;
  controls.setSrvRiskRage(match.TeamA->riskySoot.rage - 1, 0);
  EXPECT_FALSE(box().IsOpen());
  controls.setSrvRiskRage(match.TeamA->riskySoot.rage, 0);
  ASSERT_TRUE(box().IsOpen());
  EXPECT_EQ(box().Description(), "AceStep");
  game.Run(0.5f);
  game.Tap("TutorialDialogBox");
  game.Step();
  const engine::Node& hand = game.Await("HudCanvas/RightHand");
  const auto* ui = hand.Get<screens::TutorialHandUI>();
  EXPECT_LT(
      glm::distance(ui->Finger->Position(), screens::TutorialHandUI::CenterOf(game.Await("HudCanvas/Risky"))),
      1);
}

}  // namespace

namespace {

struct MatchEnd : test::Journey {
  void Play() {
    game.LaunchAtHome();
    // The set is recorded as won at once, and the screen opens as the match controller opens it at the end.
    drive::WinASetFromHome(game);
  }
  static screens::MatchEndUI& screen() { return *screens::HUDControl::Instance->MatchEnd; }

  /// What the user held before the match.
  struct Held {
    int coin;
    int cup;
    int point;
    int ball;
  };
  static Held Now() {
    const model::ProfileClass& profile = model::UserProfile();
    return {profile.coin, profile.league.GetCup(), profile.league.GetPoint(), profile.basket.ball};
  }

  /// Collects, lets the header count up and leaves; gives what the header showed and what the server
  /// credited.
  std::pair<Held, Held> CollectAndLeave() {
    const Held before = Now();
    game.Tap("MatchEndUI/RewardBtn");
    game.Await("MatchEndUI/BackBtn");
    game.Run(3);
    const screens::MatchEndHeader& header = screen().Header;
    const Held shown{screens::NumberBeforeSlash(header.Coin->GetText()) - before.coin,
                     screens::NumberBeforeSlash(header.Cup->GetText()) - before.cup,
                     screens::NumberBeforeSlash(header.Point->GetText()) - before.point,
                     screen().Forecast().ball};
    game.Tap("MatchEndUI/BackBtn");
    game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
    game.Run(1);
    const Held after = Now();
    return {shown,
            {after.coin - before.coin, after.cup - before.cup, after.point - before.point,
             after.ball - before.ball}};
  }
};

TEST_F(MatchEnd, TheRewardOnTheScreenIsWhatTheServerCreditsAfterAFailedReportIsRetried) {
  Play();
  const model::ProfileClass& profile = model::UserProfile();
  const int coin = profile.coin, cup = profile.league.GetCup(), point = profile.league.GetPoint(),
            balls = profile.basket.ball;
  const screens::Prizes shown = screen().Forecast();
  EXPECT_TRUE(shown.Any());
  EXPECT_GT(shown.point, 0);

  game.backend().Inject({.path = "/api/match/end/", .status = 500, .delay = std::chrono::milliseconds(0)});
  game.Tap("MatchEndUI/RewardBtn");
  game.Await("MatchEndUI/RetryBtn");
  EXPECT_FALSE(game.Shows("MatchEndUI/BackBtn"));
  game.Tap("MatchEndUI/RetryBtn");
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(1);
  EXPECT_EQ(profile.coin - coin, shown.coin);
  EXPECT_EQ(profile.league.GetCup() - cup, shown.cup);
  EXPECT_EQ(profile.league.GetPoint() - point, shown.point);
  EXPECT_EQ(profile.basket.ball - balls, shown.ball);
}

// A player who holds cups from earlier seasons but is not yet in the cup ranking: the screen's header counts
// from the cups he holds, as the home header does, and ends where the profile then stands.
TEST_F(MatchEnd, TheCupCounterStartsFromTheCupsHeldWithoutACupRanking) {
  server::AccountState state = server::AccountState::Veteran();
  state.cup = 120;
  game.LaunchAtHome(state);
  model::ProfileClass& profile = model::UserProfile();
  ASSERT_EQ(profile.cup, 120);
  drive::StartMatchFromHome(game);
  game.RunUntil([&] { return game.Shows("HudCanvas/Action") && !game.Shows("Skip"); }, "the first rally", 60);
  // The answers so far listed no cup ranking for the user.
  std::erase_if(profile.league.leagueCollection,
                [](const model::LeaguePtr& league) { return league->type == model::kCupLeague; });
  ASSERT_EQ(profile.league.Get(model::kCupLeague), nullptr);
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  record.AddSet();
  match::GameHandler::ins->EndGame();
  game.Await("MatchEndUI");
  EXPECT_EQ(screen().Header.Cup->GetText(), "120");
  const int cups = screen().Forecast().cup;
  ASSERT_GT(cups, 0);
  game.Tap("MatchEndUI/RewardBtn");
  game.Await("MatchEndUI/BackBtn");
  game.Run(3);
  EXPECT_EQ(screen().Header.Cup->GetText(), std::to_string(120 + cups));
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(1);
  EXPECT_EQ(profile.cup, 120 + cups);
}

// Both rewards doubled by ads: the header counts up to what the server then credits.
TEST_F(MatchEnd, AnAdDoubledRewardIsWhatTheServerCredits) {
  Play();
  const screens::Prizes single = screen().Forecast();
  ASSERT_GT(single.coin, 0);
  ASSERT_GT(single.point, 0);
  game.Tap("MatchEndUI/Board/DoubleCoinBtn");
  game.fakes.ads.closed.Raise(true);
  game.AwaitGone("ResumeButton");
  game.Tap("MatchEndUI/Board/DoublePointBtn");
  game.fakes.ads.closed.Raise(true);
  game.AwaitGone("ResumeButton");
  game.Run(1.5f);
  EXPECT_EQ(screen().Coin->GetText(), "+" + std::to_string(2 * single.coin));
  EXPECT_EQ(screen().Point->GetText(), "+" + std::to_string(2 * single.point));

  const auto [shown, credited] = CollectAndLeave();
  EXPECT_EQ(shown.coin, 2 * single.coin);
  EXPECT_EQ(shown.point, 2 * single.point);
  EXPECT_EQ(credited.coin, shown.coin);
  EXPECT_EQ(credited.cup, shown.cup);
  EXPECT_EQ(credited.point, shown.point);
  EXPECT_EQ(credited.ball, single.ball);
}

// The player gives up waiting on the ad and collects; when the ad reports its reward after that, the report
// has already gone out single, so nothing on the screen may double.
TEST_F(MatchEnd, AnAdThatRewardsAfterCollectDoublesNothing) {
  Play();
  const screens::Prizes single = screen().Forecast();
  ASSERT_GT(single.coin, 0);
  game.Tap("MatchEndUI/Board/DoubleCoinBtn");
  game.Tap("ResumeButton/Message/Resume");
  const Held before = Now();
  game.Tap("MatchEndUI/RewardBtn");
  game.Await("MatchEndUI/BackBtn");
  game.fakes.ads.closed.Raise(true);
  game.Run(3);
  EXPECT_FALSE(match::MatchHandler::Instance->DoubleCoin);
  EXPECT_EQ(screen().Forecast().coin, single.coin);
  EXPECT_EQ(screen().Coin->GetText(), "+" + std::to_string(single.coin));
  EXPECT_EQ(screen().Header.Coin->GetText(), screens::Grouped(before.coin + single.coin));
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(1);
  EXPECT_EQ(Now().coin - before.coin, single.coin);
}

// The board runs from the right, so each score must stand on its own team's side, not read as one string.
TEST_F(MatchEnd, EachScoreStandsBesideItsOwnTeam) {
  Play();
  const match::Set& set = match::MatchHandler::Instance->Match.ResultSet();
  ASSERT_NE(set.TeamAPoints, set.TeamBPoints);
  EXPECT_EQ(game.TextOf("MatchEndUI/Result/Home"), std::to_string(set.TeamAPoints));
  EXPECT_EQ(game.TextOf("MatchEndUI/Result/Away"), std::to_string(set.TeamBPoints));
  game.Step();
  const auto x = [&](std::string_view path) { return game.Await(path).Position().x; };
  EXPECT_GT(x("MatchEndUI/Board/Home"), x("MatchEndUI/Board/Away"));
  EXPECT_GT(x("MatchEndUI/Result/Home"), x("MatchEndUI/Result/Away"));
}

// A name that the player table does not know is drawn as it was written, never read as rich text or a key.
TEST_F(MatchEnd, TheBestPlayersAreShownOnTheirCardsWithTheirNamesAsWritten) {
  Play();
  const model::PlayerPtr best = match::GameHandler::ins->TeamB->GetBestPlayer();
  ASSERT_TRUE(best);
  EXPECT_EQ(screen().PlayerAway.Player->Player, best);
  best->id = "NoSuchPlayer";
  best->name = "<b>YouWon</b>";
  screen().Init([] {});
  EXPECT_EQ(screen().PlayerAway.Player->Name->GetText(), engine::Literal(best->name));
}

// Once the report is in, each reward flies through the HUD's collect effect into its header counter, with
// at most five icons for a kind, and every icon lands.
TEST_F(MatchEnd, TheRewardsFlyThroughTheCollectEffectIntoTheHeader) {
  Play();
  const screens::Prizes prizes = screen().Forecast();
  game.Tap("MatchEndUI/RewardBtn");
  game.Await("MatchEndUI/BackBtn");
  const screens::CollectionController& effects = *screens::HUDControl::Instance->CollectionController;
  const int kinds = (prizes.coin > 0) + (prizes.cup > 0) + (prizes.point > 0) + (prizes.ball > 0);
  ASSERT_GT(kinds, 0);
  ASSERT_EQ(effects.Running().size(), static_cast<std::size_t>(kinds));
  for (const screens::Collecting* effect : effects.Running()) {
    EXPECT_LE(effect->AddCount, screens::MatchEndUI::kMostFlyingIcons);
    EXPECT_TRUE(effect->endPosition);
  }
  const screens::Collecting& coins = *effects.Running().front();
  EXPECT_EQ(coins.typeParticle, screens::TypeParticle::Coin);
  EXPECT_EQ(coins.AddCount, std::min(prizes.coin, screens::MatchEndUI::kMostFlyingIcons));
  EXPECT_EQ(&*coins.endPosition, screen().Header.Coin->node().Parent()->FindChild("Icon"));
  game.Run(4);
  EXPECT_TRUE(effects.Running().empty());
}

TEST_F(MatchEnd, ADoubleButtonWithNoAdLowersTheOverlayAgain) {
  game.fakes.ads.in_stock = false;
  Play();
  screen().DoubleCoinClick();
  game.Step();
  EXPECT_FALSE(game.Shows("ResumeButton"));
  EXPECT_FALSE(match::MatchHandler::Instance->DoubleCoin);
}

// The overlay covers the screen for as long as the ad plays, and its button brings the player back when the
// ad never reports.
TEST_F(MatchEnd, TheResumeOverlayStandsWhileTheAdPlays) {
  Play();
  game.Tap("MatchEndUI/Board/DoubleCoinBtn");
  game.Await("ResumeButton/Message");
  const int coin = screen().Forecast().coin;
  game.fakes.ads.closed.Raise(true);
  game.AwaitGone("ResumeButton");
  EXPECT_TRUE(match::MatchHandler::Instance->DoubleCoin);
  EXPECT_EQ(screen().Forecast().coin, 2 * coin);

  game.Tap("MatchEndUI/Board/DoublePointBtn");
  game.Tap("ResumeButton/Message/Resume");
  EXPECT_FALSE(game.Shows("ResumeButton"));
}

// An ad that reports after the player has left must find nothing of the screen to change.
TEST_F(MatchEnd, AnAdThatEndsAfterTheSceneHasGoneChangesNothing) {
  Play();
  game.Tap("MatchEndUI/Board/DoubleCoinBtn");
  game.Tap("ResumeButton/Message/Resume");
  game.Tap("MatchEndUI/RewardBtn");
  game.Tap("MatchEndUI/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.fakes.ads.closed.Raise(true);
  game.Run(1);
  EXPECT_FALSE(match::MatchHandler::Instance->DoubleCoin);
}

}  // namespace
