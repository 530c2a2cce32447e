/// The developers' probe scenes: one small scene a technique, apart from the game's own two.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace devtools {

inline constexpr std::array<std::string_view, 8> kProbeNames = {
    "serialization", "request", "assets", "image", "appearance", "json", "rotate", "crowd"};

/// The scene that holds the probe; empty for a name that is none.
std::string ProbeScene(std::string_view name);
void RegisterProbes(engine::World& world);

}  // namespace devtools
