/// Log lines that explain a decision, written only while its debug switch is on.
#pragma once

#include <utility>

#include "engine/base/log.h"

namespace match {

template <class... Args>
void Trace(bool enabled, fmt::format_string<Args...> format, Args&&... args) {
  if (enabled) engine::LogInfo(format, std::forward<Args>(args)...);
}

}  // namespace match
