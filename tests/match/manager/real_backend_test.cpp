/*
 * Plays against a local server over HTTP to check that the game's own bookkeeping matches what the
 * server has stored. The constructor swaps in the real client and the server's address before
 * Restart, then logs in, sets the account's state, and loads configuration and profile before it
 * sets up the manager. Settle follows the requests so that their answers are handled before the
 * next step.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "match/manager/match_handler.h"
#include "platform/desktop/curl_client.h"
#include "platform/random_id.h"
#include "server/local_server.h"
#include "tests/support/model_world.h"

namespace match {
namespace {

namespace api = model::api;
using testing::IsEmpty;

/// The model and the stand-in backend, with the shipped configuration, over real HTTP.
class RealBackend : public testing::Test, public test::ModelWorld {
 protected:
  RealBackend() : ModelWorld(1, AddMatchManager) {
    const auto http = std::make_shared<platform::CurlClient>();
    http->blocking = true;
    fakes.device.http = http;
    settings.UseServer(backend_->Address());
    Restart();
    client().CurrentUser.LoginAsGuest({});
    Settle();
    // The state is set after the login, when there is an account, and before Reload, so that the
    // profile shows it.
    backend_->SetAccountState(server::AccountState::Veteran());
    client().RemoteConfig.GetInitialConfig({});
    Settle();
    model::Meta().LoadRemoteConfig();
    Reload();
    MatchHandler::Instance->init();
  }

  ~RealBackend() override {
    // The server keeps its data in the folder, so it has to be gone before the folder is removed.
    backend_.reset();
    std::filesystem::remove_all(folder_);
  }

  void Reload() {
    handler().GetProfile();
    Settle();
  }

  /// What the game believes the user has.
  static auto Possessions() {
    // Keyed by pk, the cards compare equal even if the server lists the players in another order.
    std::map<std::string, int> cards;
    for (const model::PlayerPtr& player : profile().team.playerCollection) cards[player->pk] = player->card;
    return std::tuple(profile().coin, profile().gem, profile().cup, profile().Point(), profile().basket.ball,
                      profile().userMetaData.gameWinCount, cards);
  }

 private:
  // Holds on to the fake client, which the constructor replaces in the device.
  std::shared_ptr<platform::HttpClient> fake_http_ = fakes.device.http;
  // The random part keeps runs from sharing a folder. The member must stay above backend_, whose
  // options use it.
  std::filesystem::path folder_ = testing::TempDir() + "velmora-manager-" + platform::RandomId();
  std::optional<server::LocalServer> backend_{
      server::Options{.data_dir = folder_,
                      .config_dir = engine::InstallFolder() + "/server-config",
                      .test_mode = true,
                      .harness = true,
                      .seed = 1}};
};

TEST_F(RealBackend, AfterAMatchAndAPackTheGameAndTheServerAgree) {
  MatchHandler& manager = *MatchHandler::Instance;
  const auto before = Possessions();
  manager.FindMatch();
  Settle();
  ASSERT_TRUE(manager.TeamB.Team.HasLineup());
  while (!manager.Match.IsSetEnd()) manager.Match.AddPoint(TeamNames::TeamA, PointDetail::Attack);
  manager.Match.AddSet();
  manager.EndMatch(false);
  Settle();

  // The game books earnings and cost by itself from the answer, and this is what the comparison
  // with the server tests.
  client().Send(api::kCreatePurchase, {.sku = "RarePack"}, [](const auto& answer) {
    ASSERT_TRUE(answer.Succeeded()) << answer.Body;
    handler().ApplyItem(answer.SerializedBody.earn);
    handler().ApplyItem(answer.SerializedBody.cost);
  });
  Settle();

  // Taken before Reload, which replaces the game's own figures with the server's.
  const auto believed = Possessions();
  Reload();
  EXPECT_EQ(Possessions(), believed);
  // Without this the test would also pass if the match and the pack had changed nothing.
  EXPECT_NE(before, believed);
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_THAT(fakes.analytics.errors, IsEmpty());
}

TEST_F(RealBackend, ShippedSteeringHasALevelForEveryScoreOfTheSet) {
  const MatchOption& option = MatchHandler::Instance->DefultMatchOption;
  for (const SteeringTable& table :
       {option.DifficultyStep.WinCondition, option.DifficultyStep.LossCondition}) {
    ASSERT_FALSE(table.empty());
    for (const auto& entry : table) {
      // For an entry of 3 points the differences run from -3 to 3. Exactly one step has to fit
      // each of them: a count of 0 is a gap in the table and 2 an overlap.
      for (int diff = -entry->point; diff <= entry->point; ++diff) {
        const auto fits = [&](const DiffCondition& step) { return step.IsFittWithCondition(diff); };
        EXPECT_EQ(std::ranges::count_if(entry->steps, fits), 1) << entry->point << ' ' << diff;
      }
    }
  }
}

}  // namespace
}  // namespace match
