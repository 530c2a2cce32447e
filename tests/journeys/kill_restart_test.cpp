// The game killed at random moments, in the middle of a match and while it starts, and started again on the
// same data folder, keeps the login and the score of the match it left.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "core/http/new_folder.h"
#include "match/manager/match_handler.h"
#include "platform/desktop/desktop_device.h"
#include "tests/journeys/match_player.h"
#include "tests/support/journey.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using std::chrono::milliseconds;

/// Both sides' points over the match and their sets, as `velmora-drive play` tells them.
struct Score {
  int points_a = 0, points_b = 0, sets_a = 0, sets_b = 0;

  static std::optional<Score> Read(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    Score score;
    if (words >> word >> score.points_a >> score.points_b >> score.sets_a >> score.sets_b && word == "score")
      return score;
    return std::nullopt;
  }
  static Score Of(const match::MatchClass& record) {
    // The set being played counts only once it has ended.
    const bool playing = !record.IsMatchEnd();
    return {record.GetTotalPoints(true) + (playing ? record.CurrentSet->TeamAPoints : 0),
            record.GetTotalPoints(false) + (playing ? record.CurrentSet->TeamBPoints : 0),
            record.TeamAWinSetNumber, record.TeamBWinSetNumber};
  }
  bool operator==(const Score&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Score& score) {
  return out << score.points_a << "-" << score.points_b << " in points, " << score.sets_a << "-"
             << score.sets_b << " in sets";
}

/// The match is saved as each point is won and told a moment later: a kill between the two leaves the saved
/// match one point ahead of the last it told.
testing::AssertionResult Kept(const Score& told, const Score& saved) {
  const bool one_more = saved.points_a + saved.points_b == told.points_a + told.points_b + 1 &&
                        saved.points_a >= told.points_a && saved.points_b >= told.points_b;
  if (saved == told || one_more) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it left the match at " << told << " and found it at " << saved;
}

/// A program on the test's data folder and backend, its output read through a pipe.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipe_ends[2];
    EXPECT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    output_ = fdopen(pipe_ends[0], "r");
  }
  ~Program() {
    if (pid_ > 0) Kill();
    if (output_) fclose(output_);
  }

  /// The next line it prints, or none once it has ended.
  std::optional<std::string> NextLine() {
    char* line = nullptr;
    std::size_t size = 0;
    const ssize_t read = getline(&line, &size, output_);
    std::optional<std::string> text;
    if (read > 0) text.emplace(line, read - (line[read - 1] == '\n' ? 1 : 0));
    free(line);  // NOLINT(cppcoreguidelines-no-malloc): getline's buffer
    return text;
  }
  /// Still running, or it failed by itself, which is a fault of its own.
  bool Running() {
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
  }
  void Kill() {
    int status = 0;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
};

struct KillAndRestart : test::Journey {
  fs::path data_dir = fs::temp_directory_path() / ("velmora-kill-" + std::to_string(getpid()));
  std::mt19937 random{std::random_device{}()};

  ~KillAndRestart() override { fs::remove_all(data_dir); }

  milliseconds Between(int least, int most) {
    return milliseconds(std::uniform_int_distribution(least, most)(random));
  }

  /// Plays the saved match in a process of its own, from `left` on, and kills it at a random moment of play:
  /// after a few points, or none, and a moment more. Returns the score it last told.
  Score PlayAndKill(const std::optional<Score>& left) {
    Program play({VELMORA_DRIVE_PROGRAM, "play", "--data-dir", data_dir.string(), "--server",
                  game.backend().Address(), "--seed", std::to_string(random())});
    std::optional<Score> last;
    for (int points = std::uniform_int_distribution(0, 5)(random) + 1; points > 0;) {
      const std::optional<std::string> line = play.NextLine();
      if (!line || *line == "over") {
        ADD_FAILURE() << (line ? "the match ended before the kill" : "the match did not go on");
        return last.value_or(Score());
      }
      const std::optional<Score> told = Score::Read(*line);
      if (!told) continue;
      // The first is where it found the match.
      if (!last && left) EXPECT_TRUE(Kept(*left, *told));
      last = told;
      --points;
    }
    const milliseconds after = Between(0, 400);
    SCOPED_TRACE(testing::Message() << "killed " << after.count() << " ms after " << *last);
    std::this_thread::sleep_for(after);
    EXPECT_TRUE(play.Running()) << "it ended by itself";
    play.Kill();
    // What it told before it died.
    while (const std::optional<std::string> line = play.NextLine()) {
      EXPECT_NE(*line, "over") << "the match ended before the kill";
      if (const std::optional<Score> told = Score::Read(*line)) last = told;
    }
    return *last;
  }

  /// Starts the real program and kills it after that long, before or while it asks to resume the match.
  void StartAndKill(milliseconds after) {
    Program program(
        {VELMORA_GAME_PROGRAM, "--data-dir", data_dir.string(), "--server", game.backend().Address()});
    std::this_thread::sleep_for(after);
    EXPECT_TRUE(program.Running()) << "the game ended by itself";
  }
};

TEST_F(KillAndRestart, KeepsTheLoginAndTheMatchScore) {
  // This process's game shares the programs' preferences and secrets, so that it can check what they left.
  platform::Device disk = platform::MakeDesktopDevice({.data_dir = data_dir, .sound = false});
  game.fakes.device.preferences = disk.preferences;
  game.fakes.device.secrets = disk.secrets;
  const server::Credentials account = game.SignIn();
  // Three long sets, so that the match outlasts its kills.
  game.PatchConfig("matchOption", R"({"SetNumber": 3, "SetMaxPoint": 25, "LastSetMaxPoint": 15})");

  // Other moments each run; a failure names its own.
  Score left = PlayAndKill(std::nullopt);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Every other start has to renew its access first, which writes the login anew.
    if (round % 2 == 1) game.backend().ExpireAccessTokens();
    if (round % 3 == 2) {
      const milliseconds after = Between(200, 3000);
      SCOPED_TRACE(testing::Message() << "the program killed after " << after.count() << " ms");
      StartAndKill(after);
    } else {
      left = PlayAndKill(left);
    }
    if (HasFailure()) return;
  }

  game.LaunchPastSplash();
  EXPECT_FALSE(game.Shows("SplashMenu/LoginPanel"));
  EXPECT_EQ(core::NewFolder::Instance->CurrentUser.username, account.username);
  EXPECT_EQ(game.AwaitMessage(), "MatchKill");
  game.Tap("MsgBox/Yes");
  game.Tap("PreMatchPopupUI/Start");
  test::MatchPlayer(game).Join();
  EXPECT_TRUE(Kept(left, Score::Of(match::MatchHandler::Instance->Match)));
}

}  // namespace
