// Plays the game without a person.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/bench.h"
#include "tools/drive/frames.h"
#include "tools/drive/monkey.h"
#include "tools/drive/play.h"
#include "tools/drive/probe.h"
#include "tools/drive/rally_player.h"
#include "tools/drive/road.h"
#include "tools/drive/soak.h"
#include "tools/drive/tour/tour.h"

namespace {

void AddTour(CLI::App& program, int& exit_code) {
  CLI::App* command =
      program.add_subcommand("tour", "Photographs every screen and checks its texts and pictures");
  // The pointers stay valid because the command owns its options, so the callback can copy them
  // and read the values once parsing has filled them.
  const auto* out = command->add_option("--out", "The folder for the pictures")->required();
  const auto* size = command->add_option("--size", "WxH")->default_val("1280x720");
  const auto* only = command->add_option("--only", "Only the routes whose name contains this");
  command->callback([=, &exit_code] {
    const drive::Driver::Options options{.size = app::WindowSize::Parse(size->as<std::string>())};
    exit_code = drive::RunTour(options, out->as<std::string>(), only->as<std::string>()) ? 0 : 1;
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays Velmora without a person.");
  program.require_subcommand(1);
  // Handed by reference to the commands below that report a result. AddRalliesCommand is not given
  // it, so a rallies run that returns normally leaves it at 0.
  int exit_code = 0;
  drive::AddBenchCommand(program, exit_code);
  drive::AddFramesCommand(program, exit_code);
  drive::AddMonkeyCommand(program, exit_code);
  drive::AddPlayCommand(program, exit_code);
  drive::AddSoakCommand(program, exit_code);
  drive::AddRalliesCommand(program);
  AddTour(program, exit_code);
  drive::AddRoadCommand(program, exit_code);
  drive::AddProbeCommand(program, exit_code);

  try {
    // The chosen command's callback runs inside parse, so its exceptions land in the catches below
    // as well.
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Caught ahead of std::exception, from which it derives. A request for help also arrives here,
    // and exit turns it into code 0.
    return program.exit(error);
  } catch (const std::exception& failure) {
    std::cerr << "velmora-drive: " << failure.what() << '\n';
    return 1;
  }
  return exit_code;
}
