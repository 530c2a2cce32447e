#include <cctype>

#include <gmock/gmock.h>

#include "core/util/extention.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"

namespace {

using screens::OnboardingHandler;

int Wins() { return model::UserProfile().userMetaData.gameWinCount; }
int Played() { return model::UserProfile().userMetaData.gamePlayedCount; }

/// A new user who does what the coach asks: reads his words, taps where the mask points, and plays the
/// matches that this leads into. Only where the guide points at nothing does he find the next button himself.
struct Newcomer : test::Journey {
  /// What the coach said and where the mask pointed, in order.
  std::vector<std::string> said;
  std::vector<std::string> pointed;
  /// Restarts the game after each stage of the road.
  bool restarting = false;
  int restarts = 0;

  static screens::AssistantCoach& coach() { return *OnboardingHandler::Instance->assistant.Coach; }
  static screens::AssistantMask& mask() { return *OnboardingHandler::Instance->assistant.Mask; }

  /// Answers the coach and follows the mask, and what they open, until `done`.
  void Follow(const std::function<bool()>& done, const std::string& what, float most_seconds = 60) {
    const double until = game.world().RealTime() + most_seconds;
    // What asks to be answered comes first: a popup may stand over what `done` looks for.
    while (Act() || !done()) {
      if (game.world().RealTime() > until)
        throw std::runtime_error("The guide never led to " + what + " after " + Road());
      game.Step();
    }
  }

  /// One thing that the coach asks for, or that what he opened asks for; false when there is none.
  bool Act() {
    if (OnboardingHandler::Instance && game.Shows("AssistantCoach") && game.Shows("AssistantCoach/Ok")) {
      said.push_back(coach().Key());
      game.Tap("AssistantCoach/Ok");
      game.AwaitGone("AssistantCoach");
      return true;
    }
    if (OnboardingHandler::Instance && mask().IsShown() &&
        game.world().RealTime() - mask().lastClick > screens::AssistantMask::kTapGuard * 2) {
      // The finger goes where the mask shows the button, and the mask must be what takes it there.
      engine::Node* target = mask().Target();
      pointed.push_back(target->Name());
      game.TapAt(target->CanvasBounds().Center());
      return true;
    }
    if (game.Shows("TeamNamePopupUI/Submit")) {
      game.Type("TeamNamePopupUI/TeamName", "عقاب‌های شمال");
      game.Tap("TeamNamePopupUI/Submit");
      game.AwaitGone("TeamNamePopupUI");
      return true;
    }
    if (screens::UiHandler::Instance && screens::UiHandler::Instance->PackPopup->IsOpen()) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.2f);
      return true;
    }
    // Once the guide has ended, a later start may open the offer; the newcomer declines it.
    if (!mask().IsShown() && game.Shows("PackInfoPopupUI/Close")) {
      game.Tap("PackInfoPopupUI/Close");
      game.Run(0.5f);
      return true;
    }
    for (const char* answer : {"LevelupPopupUI/Ok", "LeagueResultPopupUI/Button"}) {
      if (!game.Shows(answer)) continue;
      game.Tap(answer);
      game.Run(0.5f);
      return true;
    }
    return false;
  }

  std::string Road() const {
    const auto& squad = model::UserProfile().team.playerCollection;
    const std::string op = squad.size() > 3
                               ? squad[3]->id + " cards " + std::to_string(squad[3]->card) + " full " +
                                     std::to_string(squad[3]->IsCardFull()) + " arrange OP " +
                                     model::UserProfile().team.arrange.OP + " pk " + squad[3]->pk
                               : "";
    return op + " " + std::to_string(Wins()) + " wins, said " + testing::PrintToString(said) +
           " pointed at " + testing::PrintToString(pointed);
  }

  /// Plays the match that the last tap started, and leaves its end screen; a lesson must leave `won_after`
  /// wins.
  void PlayMatch(int won_after) {
    const int played = Played();
    player.Join();
    player.hints.clear();
    player.aim.clear();
    const double until = game.world().RealTime() + 3600;
    while (!game.Shows("MatchEndUI/RewardBtn")) {
      if (game.world().RealTime() > until)
        throw std::runtime_error(
            "The match never ended after " + Road() + ": " + player.Describe() + " lesson " +
            (screens::TutorialHandler::Instance
                 ? std::to_string(screens::TutorialHandler::Instance->trueActionCount) + "/" +
                       std::to_string(screens::TutorialHandler::Instance->falseActionCount)
                 : "-") +
            " hints " + testing::PrintToString(player.hints) + " mask " +
            std::to_string(game.Shows("AssistantMask")) + " dim " + std::to_string(game.Shows("Dim")) +
            " coach " + std::to_string(game.Shows("AssistantCoach")));
      // The serve lesson asks for the second serve to the left and the third to the right.
      if (const screens::TutorialHandler* lesson = screens::TutorialHandler::Instance)
        player.aim = lesson->trueActionCount == 1 ? "Left" : lesson->trueActionCount == 2 ? "Right" : "";
      player.Play();
    }
    game.Tap("MatchEndUI/RewardBtn");
    game.Tap("MatchEndUI/BackBtn");
    game.RunUntil([&] { return Played() == played + 1 && OnboardingHandler::Instance; },
                  "the reported match after " + Road());
    // A lesson is always won; the league match may be lost.
    if (won_after > 0) EXPECT_EQ(Wins(), won_after);
  }

  /// Where the guide leaves the player with nothing pointed at, he starts the next match himself.
  void PlayFromHome() {
    Follow(
        [&] {
          return game.Shows("HomeMenu/Play") && !game.Shows("AssistantCoach") && !mask().IsShown() &&
                 !game.Shows("PackInfoPopupUI");
        },
        "the home screen");
    game.Tap("HomeMenu/Play");
  }

  /// Between stages: the game is stopped and started again, and the guide must take up where it was.
  void Stage() {
    if (!restarting) return;
    game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menus");
    game.LaunchPastSplash();
    ++restarts;
  }

  void WalkTheRoad() {
    game.Launch();
    game.Tap("SplashMenu/LoginPanel/Guest");
    game.AwaitGone("SplashMenu");

    // The four lessons; the coach sends the user into the first two himself.
    Follow([] { return match::GameHandler::ins != nullptr; }, "the first lesson");
    PlayMatch(1);
    Stage();
    Follow([] { return match::GameHandler::ins != nullptr; }, "the second lesson");
    PlayMatch(2);
    Stage();
    // The team is named.
    Follow([] { return model::UserProfile().team.name == "عقاب‌های شمال"; }, "the team's name");
    Stage();
    PlayFromHome();
    PlayMatch(3);
    Stage();

    // The basket, the first pack, the lineup and the level-up.
    const auto levelled = [] {
      const auto& squad = model::UserProfile().team.playerCollection;
      return squad.size() > 3 && squad[3]->level > 1;
    };
    Follow([] { return model::UserProfile().basket.basket == 1; }, "the first pack", 120);
    Stage();
    // In the lineup, with the mask over the player who can level up.
    Follow([] { return mask().IsShown() && mask().Target() && mask().Target()->Name() == "Slot3"; },
           "the lineup", 120);
    Stage();
    Follow(levelled, "the level-up", 120);
    Stage();
    // The guide has nothing more to point at in the lineup: the way home is the user's own.
    if (game.Shows("LineupMenu")) {
      Follow([&] { return game.Shows("LineupMenu/TopBar/Back") && !mask().IsShown(); }, "the way home");
      game.Tap("LineupMenu/TopBar/Back");
    }

    // The last lesson, joining the league, and the first league match.
    PlayFromHome();
    PlayMatch(4);
    Follow([] { return !model::UserProfile().league.leagueCollection.empty(); }, "the league");
    Stage();
    PlayFromHome();
    Follow([&] { return game.Shows("LeagueMenu/Play"); }, "the league screen");
    game.Tap("LeagueMenu/Play");
    game.Await("PreMatchPopupUI/Start");
    // The coach's first note on the opponent's lineup, or none.
    const std::vector<std::string> notes =
        OnboardingHandler::Instance->Analys(match::MatchHandler::Instance->TeamB.Team);
    if (notes.empty()) {
      EXPECT_FALSE(game.Shows("PreMatchPopupUI/CoachNote"));
    } else {
      EXPECT_EQ(game.TextOf("PreMatchPopupUI/CoachNote"),
                core::Extention::GetLocalizedStringOrText("AssistantCoach", "Opp" + notes.front()));
    }
    game.Tap("PreMatchPopupUI/Start");
    PlayMatch(0);
  }

  test::MatchPlayer player{game};
};

/// The guide's own analytics events, in the order sent.
std::vector<std::string> GuideEvents(const test::FakeAnalytics& analytics) {
  std::vector<std::string> names;
  for (const std::string& name : analytics.Names())
    if (name.starts_with("Onboarding:") && name.size() > 11 && std::isdigit(name[11]) != 0)
      names.push_back(name);
  return names;
}

/// Every step of the road, with the events it sends: the coach's words shown and answered, and the tap.
const std::vector<std::string> kRoadEvents = {
    "Onboarding:1-ShowMsg", "Onboarding:1-ClickMsg", "Onboarding:1-Action",  // Play into lesson 1
    "Onboarding:3-ShowMsg", "Onboarding:3-ClickMsg", "Onboarding:3-Action",  // Play into lesson 2
    "Onboarding:4-ShowMsg", "Onboarding:4-ClickMsg",                         // the team's name
    "Onboarding:5-ShowMsg", "Onboarding:5-ClickMsg", "Onboarding:5-Action",  // the ball basket
    "Onboarding:6-Action",                                                   // the first pack
    // The squad button, whose tap opens the lineup, which points at the player in slot OP before the tap on
    // the squad button is counted.
    "Onboarding:7-ShowMsg", "Onboarding:7-ClickMsg", "Onboarding:7-ShowMsg", "Onboarding:7-Action",
    "Onboarding:7-Action", "Onboarding:9-ShowMsg", "Onboarding:9-ClickMsg",
    "Onboarding:9-Action",  // joining the league
};

void ExpectTheWholeRoad(const Newcomer& walk) {
  EXPECT_THAT(walk.said, testing::IsSupersetOf({"Welcome", "BallBasket", "Continue", "OpenBallBasket",
                                                "OpenBallBasket2", "League"}));
  EXPECT_THAT(walk.pointed, testing::IsSupersetOf(
                                {"Play", "BallBasketUI", "PriceButton", "MyTeam", "Slot3", "BtnLevelUp"}));
  EXPECT_TRUE(OnboardingHandler::IsEnd(false));
  EXPECT_FALSE(model::UserProfile().league.leagueCollection.empty());
}

TEST_F(Newcomer, TheCoachLeadsANewUserFromTheLessonsToHisFirstLeagueMatch) {
  WalkTheRoad();
  ExpectTheWholeRoad(*this);
  // Without restarts every word comes once, in the order of the road.
  EXPECT_THAT(said, testing::ElementsAre("Welcome", "BallBasket", "Continue", "OpenBallBasket",
                                         "OpenBallBasket2", "League"));
  EXPECT_THAT(pointed, testing::ElementsAre("Play", "Play", "BallBasketUI", "PriceButton", "MyTeam", "Slot3",
                                            "BtnLevelUp"));
  EXPECT_THAT(GuideEvents(game.fakes.analytics), testing::ElementsAreArray(kRoadEvents));
}

TEST_F(Newcomer, TheRoadIsTakenUpAgainAfterARestartBetweenItsSteps) {
  restarting = true;
  WalkTheRoad();
  ExpectTheWholeRoad(*this);
  EXPECT_GE(restarts, 8);
  // A step cut short by a restart runs again, so each event comes at least as often as on the road.
  const std::vector<std::string> sent = GuideEvents(game.fakes.analytics);
  for (const std::string& name : kRoadEvents) {
    EXPECT_GE(std::ranges::count(sent, name), std::ranges::count(kRoadEvents, name)) << name;
  }
}

}  // namespace
