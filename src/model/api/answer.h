/// Callbacks that only want to know what a call brought.
#pragma once

#include <functional>
#include <optional>

#include "core/http/http_response.h"

namespace model {

/// Receives nothing when the call failed.
template <class Record>
using OnRecord = std::function<void(const std::optional<Record>&)>;

template <class Record>
std::optional<Record> RecordOf(const core::HttpResponse<Record>& answer) {
  return answer.Succeeded() ? std::optional(answer.SerializedBody) : std::nullopt;
}

}  // namespace model
