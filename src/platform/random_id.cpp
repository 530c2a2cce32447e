/*
 * Joins four 32-bit draws from the system's random source, each zero-padded to eight digits.
 */
#include "platform/random_id.h"

#include <fmt/core.h>

#include <random>

namespace platform {

std::string RandomId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace platform
