/// Makes sure that what the game cannot start without was built and installed, before a window opens.
#pragma once

#include <filesystem>

namespace app {

/// Throws, naming the first thing that is missing: a shader, the list of baked fonts and pictures, or one of
/// them.
void CheckInstall(const std::filesystem::path& install_folder);

}  // namespace app
