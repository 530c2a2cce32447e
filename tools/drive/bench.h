/// Measures how fast the game draws an auto-played match, and whether its memory stays flat over many.
#pragma once

namespace CLI {
class App;
}

namespace drive {

/// Adds the sub-command "bench", which prints one JSON object of timings, counts and memory.
void AddBenchCommand(CLI::App& program, int& exit_code);

}  // namespace drive
