/// The device services of a Linux desktop.
#pragma once

#include <filesystem>

#include "platform/device.h"

namespace platform {

struct DesktopOptions {
  /// Made when missing.
  std::filesystem::path data_dir;
  std::string app_version;
  bool sound = true;
  bool keyring = true;
};

/// Throws when the data folder cannot be used.
Device MakeDesktopDevice(const DesktopOptions& options);

/// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace platform
