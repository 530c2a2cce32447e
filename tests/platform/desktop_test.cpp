/*
 * Tests the desktop services against real files, processes, a keyring and an audio library. Each
 * Desktop test works in a temporary folder with a random name that is removed at its end, and
 * Start opens a device on a subfolder, so starting twice with one name imitates two runs of the
 * game. Sound and the keyring are off there, which keeps the results independent of the machine.
 * The keyring test starts this program again in a private session.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/json/value.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_secrets.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/recorders.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/random_id.h"
#include "tests/support/test_world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Desktop : testing::Test {
  Desktop() { fs::create_directories(folder); }
  ~Desktop() override {
    // The keyring daemon of a test's own session may still be writing its files as it ends.
    std::error_code error;
    // Tries for about a second, 50 times 20 milliseconds, and then gives up so that a busy folder
    // cannot hang the run.
    for (int attempt = 0; attempt < 50 && fs::exists(folder); ++attempt) {
      // The error code keeps this from throwing, which would end the program from inside a
      // destructor.
      fs::remove_all(folder, error);
      if (error) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  Device Start(const std::string& name = "a") const {
    return MakeDesktopDevice({.data_dir = folder / name, .sound = false, .keyring = false});
  }

  const fs::path folder = fs::temp_directory_path() / ("velmora-" + RandomId());
};

TEST_F(Desktop, WhatIsSavedOutlastsARunAndStaysInItsFolder) {
  std::string id;
  {
    const Device first = Start();
    id = first.info->UniqueId();
    // The quote and the comment dashes would break a statement that pasted the key into its SQL
    // text.
    first.preferences->SetString("name'; --", "سارا");
    first.preferences->SetInt("level", -3);
    first.preferences->SetString("empty", "");
    first.secrets->Store("token", "s3cret");
  }
  const Device again = Start();
  EXPECT_EQ(again.info->UniqueId(), id);
  EXPECT_EQ(again.preferences->GetString("name'; --"), "سارا");
  EXPECT_EQ(again.preferences->GetInt("level"), -3);
  // A key holding text is not a number, so the given default comes back.
  EXPECT_EQ(again.preferences->GetInt("name'; --", 7), 7);
  EXPECT_EQ(again.secrets->Find("token"), "s3cret");
  EXPECT_EQ(fs::status(folder / "a/secrets.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Start("b").secrets->Find("token"), std::nullopt);

  again.preferences->DeleteKey("level");
  EXPECT_FALSE(again.preferences->HasKey("level"));
  EXPECT_TRUE(again.preferences->HasKey("empty"));
  again.preferences->DeleteAll();
  again.secrets->Erase("token");
  // The earlier device is still open, so this also shows that deletions reach the disk at once and
  // not when it closes.
  EXPECT_FALSE(Start().preferences->HasKey("empty"));
  EXPECT_EQ(Start().secrets->Find("token"), std::nullopt);
}

TEST_F(Desktop, AKillLeavesAWholeValue) {
  const fs::path file = folder / "preferences.db";
  // The two values differ in letter and length and are far larger than a database page, so a
  // half-written one would equal neither.
  const std::string values[] = {std::string(50000, 'a'), std::string(70000, 'b')};
  // Gives the first round a whole value even if the writer dies before its first write. The
  // connection closes with this statement, since an SQLite connection must not be carried across
  // fork.
  OpenPreferences(file)->SetString("match", values[0]);
  for (int round = 1; round <= 8; ++round) {
    const pid_t writer = fork();
    // A failed fork returns -1, and kill with -1 would signal every process the user may signal.
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      const auto preferences = OpenPreferences(file);
      // The loop has no end, so the child never gets back to the test framework or to the fixture
      // that deletes the folder.
      for (unsigned i = 0;; ++i) preferences->SetString("match", values[i % 2]);
    }
    // The delay grows from 7 to 56 milliseconds, so the kills land at different points of the
    // writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so its file locks are released before the file is
    // opened again.
    waitpid(writer, nullptr, 0);
    const std::string found = OpenPreferences(file)->GetString("match");
    EXPECT_TRUE(found == values[0] || found == values[1]) << "round " << round;
  }
}

TEST_F(Desktop, UnreadablePreferencesAreSetAsideNotOverwritten) {
  for (const char filler : {'x', 'y'}) {
    // The temporary stream closes with this statement, so the bytes are on file before the
    // preferences are opened.
    std::ofstream(folder / "preferences.db") << std::string(5000, filler);
    const auto preferences = OpenPreferences(folder / "preferences.db");
    preferences->SetInt("works", 1);
    EXPECT_EQ(preferences->GetInt("works"), 1);
  }
  EXPECT_EQ(engine::ReadFile(folder / "preferences.db.unreadable"), std::string(5000, 'x'));
  // The second bad file gets a number, because the plain name is taken and the first must be kept.
  EXPECT_EQ(engine::ReadFile(folder / "preferences.db.unreadable2"), std::string(5000, 'y'));
}

// Runs itself again on a session bus and a keyring of its own, never the developer's.
TEST_F(Desktop, TheKeyringIsPreferredToAFile) {
  if (!std::getenv("VELMORA_PRIVATE_KEYRING")) {
    // The shell receives this program's path as $0. It is resolved here because inside the shell
    // /proc/self/exe would name the shell. The variable tells the inner run to do the real test
    // instead of starting another.
    const std::string command =
        "cd '" + folder.string() +
        "' && HOME=$PWD XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD VELMORA_PRIVATE_KEYRING=1 "
        "dbus-run-session -- sh -c 'echo test | gnome-keyring-daemon --unlock --components=secrets && "
        "\"$0\" --gtest_filter=Desktop.TheKeyring*' '" +
        fs::read_symlink("/proc/self/exe").string() + "' >log 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << engine::ReadFile(folder / "log");
    return;
  }
  DesktopSecrets secrets(folder, true);
  ASSERT_TRUE(secrets.Store("token", "s3cret"));
  // An empty folder shows that the secret went to the keyring and not to the fallback file.
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(DesktopSecrets(folder, true).Find("token"), "s3cret");
  // The keyring is shared, so entries are kept apart by data folder and another folder finds
  // nothing.
  EXPECT_EQ(DesktopSecrets(folder / "other", true).Find("token"), std::nullopt);
  secrets.Erase("token");
  EXPECT_EQ(secrets.Find("token"), std::nullopt);
}

TEST_F(Desktop, FilesStayInsideTheDataFolder) {
  const Device device = Start();
  EXPECT_TRUE(device.files->Write("imgcash/news.png", "bytes"));
  EXPECT_EQ(device.files->Read("imgcash/news.png"), "bytes");
  EXPECT_EQ(device.files->Read("imgcash"), std::nullopt);
  // The file really exists, so an empty result below means that the path was refused.
  std::ofstream(folder / "outside") << "private";
  for (const std::string& path :
       {std::string("../outside"), std::string("imgcash/../../outside"), (folder / "outside").string()}) {
    EXPECT_EQ(device.files->Read(path), std::nullopt) << path;
    EXPECT_FALSE(device.files->Write(path, "")) << path;
  }
}

TEST_F(Desktop, JournalsAreBoundedAndSurviveABadText) {
  const Device device = Start();
  // About a million characters, enough to fill the journal and move it to ".1"; file_size below
  // throws if that file was not made.
  for (int i = 0; i < 1000; ++i) device.analytics->Design({std::string(1000, 'e')});
  // This byte is not valid UTF-8. Each line must still parse, and the entry written after it must
  // still arrive.
  device.analytics->Error({Severity::Error, "\xff"});
  device.analytics->Design({"Last", 2.5f});
  const fs::path journal = folder / "a/analytics.jsonl";
  EXPECT_LT(fs::file_size(journal) + fs::file_size(journal.string() + ".1"), 2 * kJournalBytes + 4000);
  std::ifstream lines(journal);
  engine::json::Value entry;
  for (std::string line; std::getline(lines, line);) entry = engine::json::Value::Parse(line);
  EXPECT_EQ(entry["design"].Text(), R"({"name":"Last","value":2.5})");
}

TEST(Links, OnlyWebAndMailLinksOpenAndTheyAreEscaped) {
  // The space and the bytes of the Persian letter are escaped, but the colon is kept. In the next
  // case an existing %20 must not become %2520.
  EXPECT_EQ(SafeLink("mailto:a@b.example?subject=Id: 7&body=پ"),
            "mailto:a@b.example?subject=Id:%207&body=%D9%BE");
  EXPECT_EQ(SafeLink("HTTPS://a.example/%20?x=`y`"), "HTTPS://a.example/%20?x=%60y%60");
  for (const char* link : {"file:///etc/passwd", "/usr/bin/id", "--help", "smb://host/x", ""}) {
    EXPECT_EQ(SafeLink(link), std::nullopt) << link;
  }
}

TEST(Mixer, PlaysSeeksAndStopsOrIsAbsentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(OpenMixerOutput(), nullptr);

  // The dummy driver plays without a device. The setting lasts for the rest of the process, so
  // later tests see it too.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto output = OpenMixerOutput();
  ASSERT_NE(output, nullptr);
  const auto path = [](const char* key) {
    return test::SharedAssets().Locate(engine::AssetKind::Sound, key).value();
  };
  const auto music =
      output->Play({.path = path("Menu_0"), .loop = true, .streamed = true, .start_seconds = 10});
  // Both coin sounds loop, so they cannot end by themselves and be mistaken for stopped ones.
  const auto first = output->Play({.path = path("Coin"), .loop = true});
  EXPECT_NEAR(output->Position(music), 11, 1.1);
  output->Stop(first);
  const auto second = output->Play({.path = path("Coin"), .loop = true});
  // The handle is used again on purpose after its channel was freed and taken by the second sound.
  output->Stop(first);
  EXPECT_TRUE(output->IsPlaying(second)) << "a stale voice stopped the one that took its channel";
  EXPECT_TRUE(output->IsPlaying(music));
  // A file that cannot be loaded still yields a handle, one that is not playing.
  EXPECT_FALSE(output->IsPlaying(output->Play({.path = "missing.ogg"})));
}

}  // namespace
}  // namespace platform
