/*
 * Runs a named scene in a world stepped at a fixed thirtieth of a second and gathers what is
 * logged meanwhile. The command starts a loopback server, queues a canned answer for the two
 * probes that fetch something, and passes the server's address as both hosts. The run puts those
 * addresses into the settings before the world receives them, then loads the scene and ticks it.
 * The lines are printed once the run is over, and an error among them decides the exit code.
 */
#include "tools/drive/probe.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/config/build_settings.h"
#include "devtools/probes/probe_scenes.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/desktop/curl_client.h"
#include "tests/support/loopback_server.h"

namespace drive {

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr std::string_view kSampleAnswer = R"({"profiles": []})";
constexpr std::string_view kSamplePicture = "textures/arena/Seat.png";

engine::Assets& ProbeAssets() {
  static engine::Assets assets;
  return assets;
}

std::string LevelOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error: return "error: ";
    case engine::LogLevel::Warning: return "warning: ";
    default: return "";
  }
}

}  // namespace

std::vector<std::string> RunProbe(const ProbeOptions& options, test::FakeDevice& device) {
  const std::string scene = devtools::ProbeScene(options.name);
  if (scene.empty()) throw std::runtime_error("No probe " + options.name);
  core::BuildSettings settings = core::BuildSettings::Load(ProbeAssets().PathOf("settings.json"));
  if (!options.test_server.empty()) settings.RemoteServerTestAddress = options.test_server;
  if (!options.web_host.empty()) settings.AssetAddress = options.web_host;
  // The loop below never waits for real time, so requests are made to block: one running alongside
  // could outlast the whole virtual run.
  auto http = std::make_shared<platform::CurlClient>();
  http->blocking = true;
  device.device.http = http;

  std::vector<std::string> lines;
  // Hooked before the world exists, so that lines logged while it is set up and the scene loads
  // are kept too.
  const engine::LogHook hook([&lines](engine::LogLevel level, std::string_view line) {
    lines.push_back(LevelOf(level) + std::string(line));
  });
  engine::World world(ProbeAssets(), 1);
  device.device.InstallIn(world);
  world.Provide<core::BuildSettings>(settings);
  ui::Canvases canvases(world);
  devtools::RegisterProbes(world);
  world.LoadScene(scene);
  // Two seconds make about 60 ticks; zero or less makes none, leaving just what loading logged.
  for (float time = 0; time < options.seconds; time += kFrame) {
    world.Tick(kFrame);
    canvases.LayOut();
  }
  return lines;
}

void AddProbeCommand(CLI::App& program, int& exit_code) {
  CLI::App* command =
      program.add_subcommand("probe", "Runs one of the developers' probe scenes and prints its log");
  std::string names;
  for (const std::string_view name : devtools::kProbeNames)
    names += std::string(names.empty() ? "" : ", ") + std::string(name);
  const auto* name = command->add_option("name")->description("One of " + names)->required();
  const auto* seconds =
      command->add_option("--seconds", "How long it runs on the virtual clock")->default_val("2");
  // Copies the option pointers, which the command owns, but refers to `exit_code`, which must
  // therefore outlive the parsing.
  command->callback([=, &exit_code] {
    test::LoopbackServer host;
    const std::string probe = name->as<std::string>();
    if (probe == "request") host.Reply(200, std::string(kSampleAnswer), "Content-Type: application/json\r\n");
    if (probe == "image")
      host.Reply(200, engine::ReadFile(ProbeAssets().PathOf(kSamplePicture)), "Content-Type: image/png\r\n");
    test::FakeDevice device;
    const ProbeOptions options{.name = name->as<std::string>(),
                               .seconds = seconds->as<float>(),
                               .test_server = host.Address(),
                               .web_host = host.Address()};
    bool failed = false;
    for (const std::string& line : RunProbe(options, device)) {
      // Warnings are printed but do not fail the run.
      failed = failed || line.starts_with("error: ");
      std::cout << line << '\n';
    }
    exit_code = failed ? 1 : 0;
  });
}

}  // namespace drive
