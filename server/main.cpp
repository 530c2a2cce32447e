/*
 * Reads the command line, then either serves until SIGINT or SIGTERM arrives or writes the offline
 * answers to a file and ends. The stop signals are blocked and waited for instead of handled, so
 * the server is destroyed in the ordinary way. A std::exception from either path ends the program
 * with status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "server/local_server.h"
#include "server/offline_answers.h"

namespace {

constexpr int kDefaultPort = 8000;
// Keeps the listener's cast to 16 bits exact: 65536 would become 0, which asks for any free port.
constexpr int kHighestPort = 65535;

void ServeUntilInterrupted(const server::Options& options) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  // Before the server's threads start, so that they inherit the mask.
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  const server::LocalServer backend(options);
  fmt::print("Listening on {}\n", backend.Address());
  // Output to a pipe is buffered, so without the flush a parent process waiting for the address
  // would not see it.
  std::fflush(stdout);
  int signal = 0;
  // Returning from here destroys `backend`, which ends the stalls and stops the listener.
  sigwait(&stop, &signal);
}

void WriteOfflineAnswers(const server::Options& options, const std::string& path) {
  const std::string text = server::RecordOfflineAnswers(options.config_dir);
  // Flushed before the test, so that an error which shows only when the buffer is written out, as
  // on a full disk, is noticed too.
  if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) try {
  // The configuration is looked for beside the executable, the data in the working directory.
  server::Options options{
      .data_dir = "velmora-server-data",
      .config_dir = std::filesystem::canonical("/proc/self/exe").parent_path() / "server-config",
      .port = kDefaultPort};
  std::string offline_file;

  CLI::App flags("Velmora's stand-in backend. Listens on loopback only.");
  flags.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, kHighestPort));
  flags.add_option("--data-dir", options.data_dir, "Where the database and the outbox are kept");
  flags.add_option("--config-dir", options.config_dir, "The configuration")->check(CLI::ExistingDirectory);
  flags.add_option("--seed", options.seed, "Fixes the draws of packs, offers and opponents");
  flags.add_flag("--test-mode", options.test_mode, "Open the test-only paths");
  flags.add_option("--record-offline", offline_file, "Write the offline answer text to this file, and end");
  // Returns from main by itself after --help or a bad flag.
  CLI11_PARSE(flags, argc, argv);

  if (offline_file.empty()) {
    ServeUntilInterrupted(options);
  } else {
    WriteOfflineAnswers(options, offline_file);
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "velmora-server: {}\n", failure.what());
  return 1;
}
