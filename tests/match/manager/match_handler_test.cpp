/*
 * Drives the match manager through matches from the search for an opponent to the report of the
 * result, with prepared answers to both requests. The fixture itself plays the screens that the
 * manager talks to and logs what they are told in one list, so tests can compare what was shown
 * with what was sent. FindAndPlay sets up and scores a match, Report ends it, and the answer
 * reaches the profile only later, when the match scene is left. Relaunch restarts the game to show
 * what a stored match id brings back.
 */
#include "match/manager/match_handler.h"

#include <gmock/gmock.h>

#include "match/manager/manipulation_team.h"
#include "match/manager/match_links.h"
#include "model/menu_links.h"
#include "tests/support/model_world.h"

namespace match {
namespace {

using model::api::kEndMatch;
using model::api::kFindMatch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct FakeScreens : PreMatchView, MatchEndView, MatchScene, OfferPrompt, LeagueTable, core::MatchStarter {
  std::vector<std::string> seen;
  engine::Action ranks_animated;

  void Init() override { seen.emplace_back("pre-match"); }
  void StartMatch(core::cameraType, core::ContollType) override { seen.emplace_back("match"); }
  void InitAfterEndMatchResponse(const model::EndMatchResponse&) override { seen.emplace_back("reported"); }
  void InitAfterFailedEndMatchResponse() override { seen.emplace_back("retry"); }
  std::optional<model::MatchTotals> UserTotals() const override { return {{.Aces = 2}}; }
  // These values can be recognised later: "{}" as the tutorial text of the report, and 6 in the
  // name of an analytics event.
  std::optional<TutorialTries> Tries() const override { return {{"{}", 6, 90}}; }
  void ShowOffer() override { seen.emplace_back("offer"); }
  // The callback is kept and not called, so that a test decides when the animation is over.
  void ShowAfterMatch(engine::Action, engine::Action animated) override {
    ranks_animated = std::move(animated);
  }
};

// Bases are destroyed in reverse order, so the screens, listed before ModelWorld, outlive the
// world that they are provided to.
class MatchManager : public testing::Test, protected FakeScreens, public test::ModelWorld {
 protected:
  MatchManager() : ModelWorld(1, AddMatchManager) {
    ProvideScreens<PreMatchView, MatchEndView, MatchScene, OfferPrompt, LeagueTable, core::MatchStarter>();
    RegisterScene(core::kMatchScene, [](engine::Node&) {});
    const model::GetProfileResponse rival = test::SampleProfile();
    // The user name doubles as the match id, which is why "rival" is what the preferences hold
    // later.
    Answer(kFindMatch, {.username = "rival", .team = {.name = "Owls"}, .players = rival.players});
    // These amounts differ from those of the sample profile, such as 560 coins against 500 and a
    // cup of 55 against 50, so a test can tell whether the answer was applied.
    Answer(kEndMatch, {.profile = {{.coin = 560, .basket = {.ball = 4}}},
                       .meta_data = {{.play_count = 11, .win_count = 8}},
                       .league = {{.user_in_league = {{.point = 15}}}},
                       .cup = 55});
    Start();
  }

  // The same object is provided once for each interface in the list.
  template <class... Links>
  void ProvideScreens() {
    (Provide<Links>(static_cast<FakeScreens&>(*this)), ...);
  }

  // By default one set to 3 points decides the match, so three points for the user win it. The
  // option has to be in the configuration before init reads it.
  void Start(const char* option = R"({"SetNumber":1,"LastSetMaxPoint":3})") {
    SetConfig("matchOption", option);
    manager().init();
  }

  void Relaunch() {
    Restart();
    LoadProfile(test::SampleProfile());
    Start();
  }

  // With 0 points the match is only found. A set that is not finished yet stays open after the
  // last call.
  void FindAndPlay(int user_points) {
    manager().FindMatch();
    Settle();
    for (int i = 0; i < user_points; ++i) manager().Match.AddPoint(TeamNames::TeamA, PointDetail::Attack);
    manager().Match.CloseFinishedSet();
  }

  void Report(bool in_gameplay) {
    manager().EndMatch(in_gameplay);
    Settle();
  }

  // Answers the latest message, so one must have been shown, and lets any request that follows
  // from it finish.
  void AnswerMessage(bool yes) {
    engine::Call(shell.messages.back().callback, yes);
    Settle();
  }

  static MatchHandler& manager() { return *MatchHandler::Instance; }
};

TEST_F(MatchManager, FindsAnOpponentAndLeavesTheUsersAccountAlone) {
  FindAndPlay(0);
  EXPECT_THAT(SentTo(kFindMatch), ElementsAre(R"({"target":"Win","mmr_point":)" +
                                              std::to_string(profile().team.GetMmrPoint()) + "}"));
  EXPECT_THAT(seen, ElementsAre("pre-match"));
  // The prepared team has only a name, so the manager must have made this arrangement itself, and
  // without sending a change of arrangement to the server.
  EXPECT_TRUE(manager().TeamB.Team.arrange.IsValid());
  EXPECT_THAT(SentTo(model::api::kChangeArrange), IsEmpty());
  // The match works on player objects of its own, not on those of the profile.
  EXPECT_NE(manager().TeamA.Team.GetPlayer("p01"), profile().team.GetPlayer("p01"));
  EXPECT_EQ(manager().Match.DifficultyHandlerClass, manager().DifficultyHandlerClass);
  EXPECT_EQ(platform::Prefs().GetString(kMatchIdKey), "rival");
}

TEST_F(MatchManager, AnEmptyAnswerFindsNobody) {
  // The request itself succeeds here, but an answer without an opponent is treated like a failed
  // connection and leaves no match id behind.
  fakes.http.On("/api/match/find/", 200, "{}");
  FindAndPlay(0);
  EXPECT_THAT(Messages(), ElementsAre("ConnectionFailed"));
  EXPECT_FALSE(platform::Prefs().HasKey(kMatchIdKey));
}

TEST_F(MatchManager, TutorialMatchesStartAtOnceAndReportUnchecked) {
  model::UserMetaData& account = profile().userMetaData;
  // Both checks use the same counts, so the version alone decides: "0.03" gets no tutorial match,
  // while "1.0" does. The reference lets the later change reach the profile.
  account = {.gamePlayedCount = 3, .gameWinCount = 3, .createVersion = "0.03"};
  EXPECT_FALSE(manager().checkTuturialMatch());
  account.createVersion = "1.0";
  manager().FindMatch();
  TestWorld::Run(0.1f);
  EXPECT_THAT(seen, ElementsAre("match"));
  EXPECT_EQ(manager().Match.Id, "3");
  EXPECT_TRUE(manager().TeamB.Team.arrange.IsValid());

  // No point has been played, which would hold back the report of a regular match.
  Report(true);
  EXPECT_THAT(SentTo(kEndMatch), ElementsAre(HasSubstr(R"("tutorial":"{}")")));
  EXPECT_EQ(fakes.analytics.Count("Onboarding:Total:Try:6"), 1);
}

TEST_F(MatchManager, ResumesTheLatestMatchEvenIfItNeverLoaded) {
  // The 0 stands for a match that was found but in which nothing was scored.
  for (const int points : {2, 0}) {
    FindAndPlay(points);
    Relaunch();
    // The optional tells a callback that was given false from one that was never called.
    std::optional<bool> given_up;
    manager().KillMatch([&](bool result) { given_up = result; });
    AnswerMessage(true);
    EXPECT_EQ(given_up, false);
    // Answering yes resumes the match, which is fetched by its stored id and not by a new search.
    EXPECT_EQ(SentTo(kFindMatch).back(), R"({"id":"rival"})");
    EXPECT_EQ(manager().Match.CurrentSet->TeamAPoints, points);
    EXPECT_EQ(manager().Match.Option.SetNumber, 1);
  }
}

TEST_F(MatchManager, GivingUpCountsOnlyOnceTheServerKnows) {
  FindAndPlay(1);
  // Only the first report fails, so the first round of the loop must leave the match open and the
  // second must end it.
  fakes.http.Once("/api/match/end/", 500, "");
  for (const bool server_up : {false, true}) {
    bool ended = false;
    manager().KillMatch([&](bool given_up) { ended = given_up; });
    AnswerMessage(false);
    EXPECT_EQ(ended, server_up);
    // The id stays stored until the server has accepted the report, so that giving up can be tried
    // again.
    EXPECT_EQ(platform::Prefs().HasKey(kMatchIdKey), !server_up);
  }
  // Giving up is reported as 0 to 9, whatever the score was; the user had one point here.
  EXPECT_EQ(SentTo(kEndMatch).back(), R"({"team_a":0,"team_b":9,"proPlayer":0,"strPlayer":0})");
  EXPECT_EQ(profile().cup, 55);
}

TEST_F(MatchManager, TheResultWaitsForTheMenuAndIsAppliedOnce) {
  model::Meta().LeagueConfig.active = true;
  options().UIData.offerAutoShow = 1;
  FindAndPlay(3);
  // The flag goes out with the report, so it has to be set before it.
  manager().DoubleCoin = true;
  Report(true);
  EXPECT_THAT(SentTo(kEndMatch).at(0), HasSubstr(R"("double_coin":true,"statics":{"Aces":2,)"));
  // The answer has already arrived, but the coins stay as they were until the match scene is left.
  EXPECT_EQ(profile().coin, 500);

  core::ScenesManager::Instance->EndMatch();
  EXPECT_THAT((std::array{profile().coin, profile().basket.ball, profile().league.GetCup(), profile().Point(),
                          profile().userMetaData.gameWinCount}),
              ElementsAre(560, 4, 55, 15, 8));
  EXPECT_THAT(fakes.analytics.Names(), testing::IsSupersetOf({"MatchEnd:Target-Win:AI-Loss",
                                                              "MatchEndResult:Target-Win:3-0", "Match:End"}));
  ASSERT_TRUE(ranks_animated);
  ranks_animated();
  // The second call must not show another offer, as the single "offer" in the log proves.
  ranks_animated();
  EXPECT_THAT(seen, ElementsAre("pre-match", "reported", "offer"));

  // Applying the answer once more would set the coins back to 560, so a 10 that survives shows
  // that it was used up.
  profile().coin = 10;
  core::ScenesManager::Instance->GoToMenu();
  EXPECT_EQ(profile().coin, 10);
}

TEST_F(MatchManager, PointsHeldForTheFirstDailyLeagueCountUntilItIsJoined) {
  struct Counters : model::HeaderCounters {
    std::vector<std::array<int, 2>> points;
    void Count(model::CurrencyType type, int from, int to) override {
      if (type == model::CurrencyType::Point) points.push_back({from, to});
    }
  } header;
  Provide<model::HeaderCounters>(header);
  // Without a daily league the user has no place to hold points, so the answer below gives them on
  // its own top level.
  std::erase_if(profile().league.leagueCollection,
                [](const model::LeaguePtr& league) { return league->type == model::kDailyLeague; });
  Answer(kEndMatch, {.profile = {{.coin = 560, .basket = {.ball = 4}}}, .cup = 55, .point = 30});
  FindAndPlay(3);
  Report(true);
  core::ScenesManager::Instance->EndMatch();
  EXPECT_EQ(profile().Point(), 30);
  EXPECT_THAT(header.points, ElementsAre(std::array{0, 30})) << "the header counts them on";

  // The league that the user joins holds them from then on.
  profile().league.Set({{.id = 7, .type = model::kDailyLeague, .user_in_league = {{.point = 35}}}});
  // The league's 35 replace the 30 held so far and are not added to them.
  EXPECT_EQ(profile().Point(), 35);
  profile().league.Set({});
  // The earlier 30 do not come back once the league is gone.
  EXPECT_EQ(profile().Point(), 0);
}

TEST_F(MatchManager, AReportWithoutAnAnswerIsRetried) {
  FindAndPlay(3);
  // Two useless answers are queued, one for each Report below. The third request, sent when the
  // message is answered, gets the regular answer.
  for (const char* body : {"", "{}"}) fakes.http.Once("/api/match/end/", 200, body);
  Report(true);
  EXPECT_EQ(seen.back(), "retry");
  // Outside gameplay the failure is shown as a message, and not on the end screen as before.
  Report(false);
  ASSERT_THAT(Messages(), ElementsAre("EndMatchFailed"));
  EXPECT_EQ(profile().cup, 50);
  AnswerMessage(true);
  EXPECT_EQ(profile().cup, 55);
}

TEST_F(MatchManager, AnImplausibleRecordIsReportedOnlyInTestMode) {
  // One point does not finish a set to 3, so the record does not describe a completed match.
  FindAndPlay(1);
  Report(true);
  EXPECT_THAT(Messages(), ElementsAre("FakeMatch"));
  EXPECT_THAT(SentTo(kEndMatch), IsEmpty());

  client().TEST = true;
  // This overload takes the score directly, and in test mode it is sent although no such match was
  // played.
  manager().EndMatch(25, 20);
  EXPECT_THAT(SentTo(kEndMatch), ElementsAre(HasSubstr(R"("team_a":25,"team_b":20)")));
}

TEST_F(MatchManager, WithSeveralSetsToWinTheClosedSetIsReported) {
  Start(R"({"SetNumber":3,"SetMaxPoint":4})");
  FindAndPlay(4);
  Report(true);
  // Four points close the first of the sets, and the report gives its 4 to 0 and not the score of
  // a new set.
  EXPECT_THAT(SentTo(kEndMatch), ElementsAre(HasSubstr(R"("team_a":4,"team_b":0)")));
}

TEST_F(MatchManager, DressesTheOpponentsOfRegularPlayers) {
  Start(R"({"Manipulation":100})");
  profile().team.name = "FC TAJ";
  profile().offer.OfferCollection = {{.items = {{"P51"}}}};
  // Opponents are dressed from the 15th played match on, so 14 must still be refused even at a
  // setting of 100.
  profile().userMetaData.gamePlayedCount = 14;
  EXPECT_FALSE(ManipulationTeamClass::AnalysisAndMakeCommand(100));

  profile().userMetaData.gamePlayedCount = 15;
  FindAndPlay(0);
  EXPECT_EQ(manager().TeamB.Team.homeKit->itemId, "EST_H");
  EXPECT_EQ(manager().TeamB.Team.logo, 14);
  // The player on offer to the user leads the opponent's team.
  EXPECT_EQ(manager().TeamB.Team.playerCollection[0]->id, "P51");

  profile().team.logo = 12;
  // An offer that names an unknown player is logged as an error, but the opponent is still found
  // and the pre-match screen still opens.
  profile().offer.OfferCollection[0].items[0].player_id = "nobody";
  FindAndPlay(0);
  EXPECT_EQ(manager().TeamB.Team.logo, 1);
  EXPECT_EQ(fakes.analytics.errors.back().text, "ManipulationProblem");
  EXPECT_THAT(seen, ElementsAre("pre-match", "pre-match"));
}

}  // namespace
}  // namespace match
