/// A brand-new account's first hour, played by the buttons alone and photographed at every step.
#pragma once

#include <filesystem>

#include "tools/drive/driver.h"

namespace CLI {
class App;
}

namespace drive {

/// Plays the road, saving `NN-step.png` in `folder` and checking each picture as the tour does. False when a
/// step could not be reached, naming it, or when a picture shows a fault.
bool RunRoad(const Driver::Options& options, const std::filesystem::path& folder);

/// Adds the sub-command "road", which sets `exit_code` when the road fails.
void AddRoadCommand(CLI::App& program, int& exit_code);

}  // namespace drive
