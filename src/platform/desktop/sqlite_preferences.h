/// Preferences in an SQLite file, so that a kill at any moment leaves the old or the new value.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage.h"

namespace platform {

/// A damaged file is set aside under another name. Throws when no store can be opened there.
std::shared_ptr<Preferences> OpenPreferences(const std::filesystem::path& file);

}  // namespace platform
