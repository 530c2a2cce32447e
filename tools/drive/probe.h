/// Runs one of the developers' probe scenes on the virtual clock, with no window, and shows what it logged.
#pragma once

#include <string>
#include <vector>

#include "tests/support/fake_device.h"

namespace CLI {
class App;
}

namespace drive {

struct ProbeOptions {
  std::string name;
  float seconds = 2;
  /// Where the build settings' test server and web host point; empty keeps the settings file's.
  std::string test_server;
  std::string web_host;
};

/// Every line the probe logged, with "error: " or "warning: " before those that are. The device's files
/// stay on `device`, so that a second run finds what the first cached. Throws for an unknown name.
std::vector<std::string> RunProbe(const ProbeOptions& options, test::FakeDevice& device);

/// `probe NAME`: against a server of its own on loopback, which answers the request with a JSON text and
/// the picture download with a PNG.
void AddProbeCommand(CLI::App& program, int& exit_code);

}  // namespace drive
