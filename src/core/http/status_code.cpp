/*
 * Turns text into a status by trying the member names first, in any letter case, and then reading
 * it as an integer.
 */
#include "core/http/status_code.h"

#include "engine/json/json.h"

namespace core {

std::optional<StatusCode> ParseStatusCode(std::string_view text) {
#define VELMORA_STATUS_NAME(code, name) {StatusCode{code}, "HTTP_" #code "_" #name},
  static constexpr engine::EnumMember<StatusCode> kMembers[] = {VELMORA_STATUS_CODES(VELMORA_STATUS_NAME)};
#undef VELMORA_STATUS_NAME
  for (const auto& member : kMembers) {
    if (engine::EqualsIgnoringCase(member.name, text)) return member.value;
  }
  const auto number = engine::json::TryRead<int>(text);
  // A number outside the list is kept too: 599 gives `StatusCode{599}`.
  return number ? std::optional(StatusCode{*number}) : std::nullopt;
}

}  // namespace core
