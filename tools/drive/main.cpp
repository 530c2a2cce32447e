// Plays the game without a person.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/soak.h"

int main(int argc, char** argv) {
  CLI::App program("Plays Velmora without a person.");
  program.require_subcommand(1);
  int exit_code = 0;
  drive::AddSoakCommand(program, exit_code);

  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return program.exit(error);
  } catch (const std::exception& failure) {
    std::cerr << "velmora-drive: " << failure.what() << '\n';
    return 1;
  }
  return exit_code;
}
