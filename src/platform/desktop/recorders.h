/// Analytics, notifications and sharing have no service on a desktop, so they are written down instead.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/device.h"

namespace platform {

/// A journal that grows past this becomes "<name>.1", replacing the one before.
inline constexpr std::uintmax_t kJournalBytes = std::uintmax_t{256} << 10;

/// Fills in the three services, each with a journal of JSON lines in the folder. Needs `device.info`.
void AddRecorders(Device& device, const std::filesystem::path& folder);

}  // namespace platform
