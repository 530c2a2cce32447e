/// Dates and times in the device's time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace core {

std::chrono::local_seconds ToLocal(std::int64_t unix_seconds);
std::int64_t ToUnix(std::chrono::local_seconds local);
/// By the device's clock, not the server's.
std::chrono::local_seconds LocalNow();

}  // namespace core
