/*
 * Reads typed values through `Find`; a missing key and text that does not parse as an integer,
 * such as `abc`, both give the fallback.
 */
#include "platform/storage.h"

#include "engine/json/json.h"

namespace platform {

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Find(key).value_or(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto text = Find(key);
  return text ? engine::json::TryRead<int>(*text).value_or(fallback) : fallback;
}

}  // namespace platform
