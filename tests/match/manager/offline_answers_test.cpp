/*
 * Takes a guest through login, configuration, profile, one won match and its report without the
 * network. The order matters, as the profile is requested after the configuration has been loaded,
 * and the manager is set up last. Nothing waits between the steps, since each answer is there when
 * the call returns.
 */
#include <gmock/gmock.h>

#include "match/manager/match_handler.h"
#include "tests/support/model_world.h"

namespace match {
namespace {

using testing::IsEmpty;

/// The model and the match manager answered by the offline answer text alone.
class OfflineMode : public testing::Test, public test::ModelWorld {
 protected:
  OfflineMode() : ModelWorld(1, AddMatchManager) {
    // The choice of server has to be made before Restart, which brings the game up again with it.
    settings.Server = core::Server::FileServer;
    Restart();
  }
};

TEST_F(OfflineMode, CarriesTheGameFromAGuestThroughOneMatch) {
  // Counting from here leaves out whatever was sent while the fixture was set up.
  const std::size_t sent_before = fakes.http.requests.size();
  bool guest = false;
  client().CurrentUser.LoginAsGuest(
      [&](const core::HttpResponse<core::LoginAsGuestResponse>& answer) { guest = answer.Succeeded(); });
  EXPECT_TRUE(guest);
  client().RemoteConfig.GetInitialConfig({});
  model::Meta().LoadRemoteConfig();
  handler().GetProfile();
  const int wins_before = profile().userMetaData.gameWinCount;
  EXPECT_TRUE(profile().team.HasLineup());

  MatchHandler& manager = *MatchHandler::Instance;
  manager.init();
  manager.FindMatch();
  ASSERT_TRUE(manager.TeamB.Team.HasLineup());
  while (!manager.Match.IsSetEnd()) manager.Match.AddPoint(TeamNames::TeamA, PointDetail::Attack);
  // The finished set is closed before the match is reported.
  manager.Match.AddSet();
  manager.EndMatch(false);

  EXPECT_GT(profile().userMetaData.gameWinCount, wins_before) << "the answer to the report was applied";
  EXPECT_EQ(client().RequestsInFlight(), 0);
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_THAT(fakes.analytics.errors, IsEmpty());
  EXPECT_EQ(fakes.http.requests.size(), sent_before) << "nothing went over the network";
}

}  // namespace
}  // namespace match
