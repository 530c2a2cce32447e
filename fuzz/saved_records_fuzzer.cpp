// Reads the input as one of the records the game keeps on the device, chosen by its first byte, and writes
// back what it could read. The records of the preferences go in as the stored value, through a device in
// memory, and are read by the game's own readers; the secrets file is read from a folder of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/account/user_class.h"
#include "core/config/build_settings.h"
#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "match/game/game_data.h"
#include "match/rules/match_class.h"
#include "model/items/offers.h"
#include "model/items/purchases.h"
#include "platform/desktop/desktop_secrets.h"
#include "squad/shop/purchase_record.h"
#include "tests/support/fake_device.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 8;
const std::string kLoginKey = core::NewFolder::CurrentUserSavePath;
const std::string kAccessEntry = kLoginKey + "/AccessToken";

/// A folder of its own, gone with the fuzzer.
struct TemporaryFolder {
  fs::path path;

  TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    path = name;
    fs::create_directories(path / "install/resources");
    fs::create_directories(path / "install/baked");
    fs::create_directories(path / "data");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

/// A world with no files and a device in memory, made once; each input starts from an empty device.
struct Stage {
  TemporaryFolder folder;
  engine::Assets assets{(folder.path / "install").string()};
  test::FakeDevice fakes;
  engine::World world{assets, 1};

  Stage() { fakes.device.InstallIn(world); }

  /// The tokens are there when `with_tokens`, as a login or a purchase saved by this build left them.
  void Reset(bool with_tokens) {
    fakes.preferences.values.clear();
    fakes.secrets.values.clear();
    fakes.analytics.errors.clear();
    fakes.analytics.events.clear();
    if (!with_tokens) return;
    fakes.secrets.values = {
        {kAccessEntry, "A"}, {kLoginKey + "/RefreshToken", "R"}, {"FailedPurchase/Token", "T"}};
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

template <class Record>
void ReadAndWrite(const std::string& text) {
  if (const std::optional<Record> read = engine::json::TryRead<Record>(text))
    (void)engine::json::Write(*read);
}

void ReadSettings(const std::string& text) {
  try {
    (void)core::BuildSettings::Parse(text);
  } catch (const std::runtime_error&) {
    // A broken settings file stops the game with one line; that is its answer.
  }
}

// The account loads its login when it is made, and saves it again when it held its tokens in the clear.
void ReadLogin(const std::string& text) {
  platform::Prefs().SetString(kLoginKey, text);
  const core::UserClass user(kLoginKey);
  (void)user;
}

void ReadPurchase(const std::string& text) {
  platform::Prefs().SetString("FailedPurchase", text);
  (void)screens::purchase_record::Load();
}

void ReadTutorialTries(const std::string& text) {
  platform::Prefs().SetString("TutorialTry", text);
  (void)match::TutorialTryClass::Load().Text();
}

// Without a keyring the file is all there is; a secret kept afterwards rewrites it.
void ReadSecretsFile(const fs::path& data_folder, const std::string& text) {
  std::ofstream(data_folder / "secrets.json", std::ios::binary | std::ios::trunc) << text;
  platform::DesktopSecrets secrets(data_folder, false);
  (void)secrets.Find(kAccessEntry);
  (void)secrets.Store(kAccessEntry, "A");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Stage& stage = TheStage();
  stage.Reset(data[0] / kRecords % 2 == 1);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % kRecords) {
    case 0: ReadAndWrite<match::MatchClass>(text); break;
    case 1: ReadAndWrite<model::FailedPurchase>(text); break;
    // Writing it back reads the device's clock.
    case 2: ReadAndWrite<model::OfferMetaDataClass>(text); break;
    case 3: ReadSettings(text); break;
    case 4: ReadLogin(text); break;
    case 5: ReadPurchase(text); break;
    case 6: ReadTutorialTries(text); break;
    default: ReadSecretsFile(stage.folder.path / "data", text); break;
  }
  return 0;
}
