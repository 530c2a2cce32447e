/// Plays the match of a login saved in a data folder against a backend that is not the driver's own, as the
/// program would from that folder, and tells on stdout how the score stands: for a test that kills it.
#pragma once

namespace CLI {
class App;
}

namespace drive {

/// Adds the sub-command "play", which sets `exit_code` when the match cannot be reached or played.
void AddPlayCommand(CLI::App& program, int& exit_code);

}  // namespace drive
