// The real program, killed at random moments of its start-up and started again on the same data folder, keeps
// the login and the score of the match it left.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/http/new_folder.h"
#include "match/manager/match_handler.h"
#include "platform/desktop/desktop_device.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

match::MatchClass& Record() { return match::MatchHandler::Instance->Match; }

/// Starts the game on that folder and backend, and kills it after that long.
void StartAndKill(const fs::path& data_dir, const std::string& server, std::chrono::milliseconds after) {
  std::vector<std::string> arguments{VELMORA_GAME_PROGRAM, "--data-dir", data_dir.string(), "--server",
                                     server};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  std::this_thread::sleep_for(after);
  int status = 0;
  // Still running, or it failed by itself, which is a fault of its own.
  ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game ended by itself with status " << status;
  ASSERT_EQ(kill(game, SIGKILL), 0);
  ASSERT_EQ(waitpid(game, &status, 0), game);
}

struct KillAndRestart : test::Journey {
  fs::path data_dir = fs::temp_directory_path() / ("velmora-kill-" + std::to_string(getpid()));
  ~KillAndRestart() override { fs::remove_all(data_dir); }
};

TEST_F(KillAndRestart, KeepsTheLoginAndTheMatchScore) {
  // The game in this process shares the program's preferences and secrets, so it leaves a match for it.
  platform::Device disk = platform::MakeDesktopDevice({.data_dir = data_dir, .sound = false});
  game.fakes.device.preferences = disk.preferences;
  game.fakes.device.secrets = disk.secrets;
  const server::Credentials account = game.SignIn();
  game.LaunchPastSplash();
  drive::StartMatchFromHome(game);
  test::MatchPlayer player(game);
  player.Join();
  player.PlayUntil([] { return Record().CurrentSet->TeamAPoints + Record().CurrentSet->TeamBPoints >= 2; },
                   "two points", 600);
  const int team_a = Record().CurrentSet->TeamAPoints, team_b = Record().CurrentSet->TeamBPoints;
  game.Quit();

  // Other moments each run; a failure names its own.
  std::mt19937 random(std::random_device{}());
  const std::size_t asked_before = game.backend().Requests().size();
  for (int round = 0; round < 4; ++round) {
    // Every other start has to renew its access first, which writes the login anew.
    if (round % 2 == 1) game.backend().ExpireAccessTokens();
    const auto after = std::chrono::milliseconds(std::uniform_int_distribution(200, 3000)(random));
    SCOPED_TRACE(testing::Message() << "killed after " << after.count() << " ms");
    StartAndKill(data_dir, game.backend().Address(), after);
  }

  // The program did start and talk to the backend, with the saved login.
  EXPECT_GT(game.backend().Requests().size(), asked_before);

  game.LaunchPastSplash();
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));
  EXPECT_EQ(core::NewFolder::Instance->CurrentUser.username, account.username);
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/Yes");
  game.Tap("PreMatchPopupUI/Start");
  player.Join();
  EXPECT_EQ(Record().CurrentSet->TeamAPoints, team_a);
  EXPECT_EQ(Record().CurrentSet->TeamBPoints, team_b);
}

}  // namespace
