/// Visits every screen as a player would, photographs it, and finds what a player must never see.
#pragma once

#include "tools/drive/driver.h"

namespace drive {

/// Each route of routes.h is given a new one, with a new device and backend and the game not yet launched.
class Tour : public Driver {
 public:
  Tour(const Options& options, std::filesystem::path folder) : Driver(options), folder_(std::move(folder)) {}

  /// Lets the animations run for a while, writes `<name>.png`, and adds what is wrong with it to `errors`.
  void Snap(const std::string& name, float settle_seconds = 1);

 private:
  std::filesystem::path folder_;
};

/// Walks the routes whose name contains `only` and prints what is wrong; true when nothing is.
bool RunTour(const Driver::Options& options, const std::filesystem::path& folder, const std::string& only);

}  // namespace drive
