#include "shell/startup/startup_links.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace screens {

std::string StatusName(core::StatusCode status) {
#define VELMORA_STATUS_NAME(code, name) {core::StatusCode{code}, "HTTP_" #code "_" #name},
  static constexpr std::pair<core::StatusCode, std::string_view> kNames[] = {
      VELMORA_STATUS_CODES(VELMORA_STATUS_NAME)};
#undef VELMORA_STATUS_NAME
  for (const auto& [code, name] : kNames) {
    if (code == status) return std::string(name);
  }
  return std::to_string(static_cast<int>(status));
}

std::string FailedGuestLoginReport(core::StatusCode status, const std::string& body) {
  return fmt::format("{}-{}", StatusName(status), body);
}

}  // namespace screens
