// The desktop program: it reads the flags, makes the device, and starts the stand-in backend if there is no
// other.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/install_check.h"
#include "app/main_loop.h"
#include "app/window_size.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/desktop/desktop_device.h"
#include "platform/window/window.h"
#include "server/local_server.h"

namespace {
namespace fs = std::filesystem;

// An unset server or seed differs from a given one, so a seed of 0 still counts as fixed. An empty
// data_dir stands for the default folder.
struct Flags {
  fs::path data_dir;
  std::optional<std::string> server;
  std::string size = "1280x720";
  std::optional<std::uint64_t> seed;
};

// The size and the installation are checked first, so a mistake there ends in a message and no
// window. Locals are destroyed in reverse order: the game goes before the backend, the device and
// the assets that it uses.
void Play(const Flags& flags) {
  const app::WindowSize size = app::WindowSize::Parse(flags.size);
  engine::Assets assets;
  app::CheckInstall(engine::InstallFolder());
  core::BuildSettings settings = core::BuildSettings::Load(assets.PathOf("settings.json"));
  // Must come before NeedsStandIn is asked, since the answer depends on which server is set.
  if (flags.server) settings.UseServer(*flags.server);

  platform::Window window({"Velmora", size.width, size.height});
  if (const engine::ImagePtr icon = assets.Sprite("brand/Icon")) window.SetIcon(*icon);

  const fs::path data_dir = flags.data_dir.empty() ? platform::DefaultDataFolder() : flags.data_dir;
  platform::Device device =
      platform::MakeDesktopDevice({.data_dir = data_dir, .app_version = VELMORA_VERSION});
  engine::OpenLogFile(data_dir / "velmora.log");

  // Declared outside the branch so that the backend lives until the game has ended.
  std::optional<server::LocalServer> stand_in;
  if (settings.NeedsStandIn()) {
    stand_in.emplace(server::Options{.data_dir = data_dir / "server",
                                     .config_dir = fs::path(engine::InstallFolder()) / "server-config",
                                     .test_mode = settings.Test,
                                     .seed = flags.seed});
    // The address is known only once the backend exists, and the game takes a copy of the
    // settings, so this cannot wait until after the game is made.
    settings.UseServer(stand_in->Address());
  }

  // A given seed fixes both the backend and the game; without one, each draws its own.
  app::Game game(assets, device, settings, flags.seed ? *flags.seed : std::random_device()());
  app::RunInWindow(game, window);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Velmora, a volleyball game.", "velmora");
  Flags flags;
  program.set_version_flag("--version", "Velmora " VELMORA_VERSION);
  program.add_option("--data-dir", flags.data_dir, "Where progress is kept (default: the XDG data folder)")
      ->type_name("DIR");
  program
      .add_option("--server", flags.server, "The backend to play against (default: the built-in stand-in)")
      ->type_name("URL");
  program.add_option("--size", flags.size, "The window's size (default: 1280x720)")->type_name("WxH");
  program.add_option("--seed", flags.seed, "Fixes every random draw")->type_name("N");
  try {
    program.parse(argc, argv);
    Play(flags);
    return 0;
  } catch (const CLI::Success& help_or_version) {
    // Asking for help or the version also arrives as an exception derived from std::exception, so
    // this handler must stay first or it would be reported as a failure.
    return program.exit(help_or_version);
  } catch (const std::exception& failure) {
    std::cerr << "velmora: " << failure.what() << '\n';
    return 1;
  }
}
