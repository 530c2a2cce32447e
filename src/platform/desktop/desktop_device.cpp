/*
 * Assembles the services of a desktop and picks the default data folder. Preferences, secrets,
 * files and recorders all get the same folder, which is therefore created first. The order of
 * assembly matters, because later services are built from earlier ones.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdlib>

#include "platform/desktop/curl_client.h"
#include "platform/desktop/desktop_secrets.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/recorders.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/stand_ins/stand_ins.h"

namespace platform {

Device MakeDesktopDevice(const DesktopOptions& options) {
  const std::filesystem::path& folder = options.data_dir;
  std::error_code error;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error)
    throw std::runtime_error("Cannot use the data folder " + folder.string() + ": " + error.message());

  Device device;
  device.http = std::make_shared<CurlClient>();
  device.preferences = OpenPreferences(folder / "preferences.db");
  device.secrets = std::make_shared<DesktopSecrets>(folder, options.keyring);
  device.files = std::make_shared<FolderFiles>(folder);
  // Needs `device.files`, where the device's identifier is kept, and provides `device.info` for
  // the billing below.
  AddSystemServices(device, options.app_version);
  AddRecorders(device, folder);
  device.ads = std::make_shared<StandInAds>();
  device.billing = std::make_shared<StandInBilling>(device.info);
  if (options.sound) device.audio = OpenMixerOutput();
  return device;
}

std::filesystem::path DefaultDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // The XDG rules tell programs to ignore a relative path, so one falls through to `HOME`.
  if (data_home && data_home[0] == '/') return std::filesystem::path(data_home) / "velmora";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
  return std::filesystem::path(home) / ".local/share/velmora";
}

}  // namespace platform
