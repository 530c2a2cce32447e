/// Photographs a match in the arena as it is played, for looking at what the cameras frame.
#pragma once

namespace CLI {
class App;
}

namespace drive {

void AddFramesCommand(CLI::App& program, int& exit_code);

}  // namespace drive
