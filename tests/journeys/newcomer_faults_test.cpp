// Every request on a newcomer's road fails in turn: each failure is told or tried again, the road still leads
// to the first lesson's prize, and nothing of it is lost.
#include <fmt/format.h>

#include "core/http/new_folder.h"
#include "match/game/game_handler.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "tests/journeys/match_player.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace {
using screens::MenuNameEnum;
using screens::UiHandler;

/// The requests of the road; raise it as the road grows, so that every one of them is failed.
constexpr int kMostRequests = 5;

/// A newcomer on a device of its own, against a backend of its own.
struct Road {
  bool AtHome() {
    return !game.Shows("SplashMenu") && !game.Shows("MsgBox") && !match::GameHandler::ins &&
           UiHandler::Instance->CurrentMenu == MenuNameEnum::Home;
  }

  /// Does `next` until `done`, answering every message box as a person who wants to go on would.
  void Persist(const std::function<bool()>& done, const std::function<void()>& next,
               const std::string& what) {
    const double until = game.world().RealTime() + 600;
    while (!done()) {
      if (game.world().RealTime() > until) throw std::runtime_error("The road never reached " + what);
      if (game.Shows("MsgBox")) {
        messages.push_back(game.AwaitMessage());
        for (const char* button : {"MsgBox/Ok", "MsgBox/Yes", "MsgBox/Close"}) {
          if (game.Shows(button)) {
            game.Tap(button);
            break;
          }
        }
        continue;
      }
      next();
    }
  }

  /// From the first launch as a guest, through the first lesson, to its prize and home again.
  void Walk() {
    game.Launch();
    Persist([&] { return AtHome(); },
            [&] {
              game.Shows("SplashMenu/LoginPanel/Guest") ? game.Tap("SplashMenu/LoginPanel/Guest")
                                                        : game.Step();
            },
            "the home menu");
    Persist([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
            [&] {
              // The coach greets a newcomer and points at the button that starts the lesson.
              if (game.Shows("AssistantCoach/Ok")) return game.Tap("AssistantCoach/Ok");
              if (game.Shows("AssistantMask/Target")) return game.Tap("AssistantMask/Target");
              AtHome() && game.Shows("HomeMenu/Play") ? game.Tap("HomeMenu/Play") : game.Run(0.5f);
            },
            "the first lesson");
    // The serve lesson wants its second serve to the left and its third to the right.
    Persist([&] { return game.Shows("MatchEndUI/RewardBtn"); },
            [&] {
              const screens::TutorialHandler* lesson = screens::TutorialHandler::Instance;
              player.aim = lesson && lesson->trueActionCount == 1 ? "Left" : "Right";
              player.Play();
            },
            "the lesson's end");
    game.Tap("MatchEndUI/RewardBtn");
    Persist([&] { return AtHome(); },
            [&] {
              if (game.Shows("MatchEndUI/RetryBtn")) return game.Tap("MatchEndUI/RetryBtn");
              if (game.Shows("MatchEndUI/BackBtn")) return game.Tap("MatchEndUI/BackBtn");
              game.Step();
            },
            "home after the lesson");
  }

  drive::Driver game;
  test::MatchPlayer player{game};
  std::vector<std::string> messages;
};

struct EveryFailure : testing::TestWithParam<int> {};

TEST(NewcomerRoad, TakesAsManyRequestsAsTheFailuresCover) {
  Road road;
  road.Walk();
  EXPECT_THAT(road.messages, testing::IsEmpty());
  EXPECT_THAT(road.game.errors, testing::IsEmpty());
  EXPECT_EQ(road.game.backend().Requests().size(), static_cast<std::size_t>(kMostRequests));
  EXPECT_EQ(model::UserProfile().userMetaData.gamePlayedCount, 1);
}

// What the road had not yet settled may be settled by the next start, as long as it is settled.
TEST_P(EveryFailure, IsToldOrRetriedAndLosesNothing) {
  const int nth = GetParam();
  Road road;
  drive::Driver& game = road.game;
  game.backend().Inject({.nth = nth, .status = 500, .delay = std::chrono::milliseconds(0)});
  road.Walk();
  game.backend().ClearFaults();
  const std::vector<server::SeenRequest> road_requests = game.backend().Requests();
  ASSERT_GE(road_requests.size(), static_cast<std::size_t>(nth));
  const server::SeenRequest failed = road_requests[static_cast<std::size_t>(nth - 1)];
  SCOPED_TRACE(failed.method + " " + failed.path);
  EXPECT_EQ(failed.status, 500);
  EXPECT_TRUE(core::NewFolder::Instance->CurrentUser.isLogin);
  EXPECT_EQ(model::UserProfile().userMetaData.gamePlayedCount, 1);
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(model::UserProfile().userMetaData.gamePlayedCount, 1);
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));

  const std::vector<server::SeenRequest> seen = game.backend().Requests();
  const bool retried = std::any_of(seen.begin() + nth, seen.end(), [&](const server::SeenRequest& later) {
    return later.path == failed.path && later.status == 200;
  });
  EXPECT_TRUE(retried || !road.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Nth, EveryFailure, testing::Range(1, kMostRequests + 1));

}  // namespace
