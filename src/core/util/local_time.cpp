#include "core/util/local_time.h"

#include "platform/device.h"

namespace core {
namespace {

int OffsetAt(std::int64_t unix_seconds) {
  return platform::CurrentDevice().info->UtcOffsetSeconds(unix_seconds);
}

}  // namespace

std::chrono::local_seconds ToLocal(std::int64_t unix_seconds) {
  return std::chrono::local_seconds(std::chrono::seconds(unix_seconds + OffsetAt(unix_seconds)));
}

// The first offset is a guess that can be on the wrong side of a change to or from summer time.
std::int64_t ToUnix(std::chrono::local_seconds local) {
  const std::int64_t shown = local.time_since_epoch().count();
  return shown - OffsetAt(shown - OffsetAt(shown));
}

std::chrono::local_seconds LocalNow() { return ToLocal(platform::CurrentDevice().info->UnixSeconds()); }

}  // namespace core
