/// Identifiers that must differ between runs, whatever the game's seed.
#pragma once

#include <string>

namespace platform {

/// 32 hexadecimal digits.
std::string RandomId();

}  // namespace platform
