/*
 * Fetches the remote configuration, keeps each value as parsed JSON under its key and hands it out
 * as text. The initial answer enters through Fill and single keys through StoreFetched; both end
 * in Store, which alone writes the map and the order list. The completions hold `this`, so the
 * object must still exist when an answer arrives.
 */
#include "core/config/config_class.h"

#include "core/http/api.h"
#include "core/http/new_folder.h"
#include "engine/base/log.h"

namespace core {
namespace {

using engine::json::Value;

std::optional<Value> ParseObject(const std::string& text, std::string_view where) {
  std::optional<Value> object;
  ReportingFaults(where, [&] {
    const Value parsed = Value::Parse(text);
    if (!parsed.IsObject()) parsed.FailAs("an object");
    // Set as the last step, so a fault on the way leaves the result empty, and callers take that
    // as unreadable.
    object = parsed;
  });
  return object;
}

}  // namespace

void ConfigClass::GetInitialConfig(ResponseCallback<> callback) {
  client_.Send(api::kInitialConfig, [this, callback = std::move(callback)](HttpResponse<> answer) {
    // Fill runs only for a successful answer. An unreadable body turns that success into a failure
    // before the callback sees it.
    if (answer.Succeeded() && !Fill(answer.Body)) answer.MarkFailed();
    if (DEBUG) LogList();
    engine::Call(callback, answer);
  });
}

bool ConfigClass::Fill(const std::string& text) {
  // Kept before parsing, so after an unreadable answer this holds the new text while the cache
  // still holds the old values.
  AllConfigs = text;
  const auto groups = ParseObject(text, api::kInitialConfig.path);
  if (!groups) return false;
  for (const auto& group : groups->Members()) {
    // The group names are dropped, so keys share one namespace: {"a":{"x":1},"b":{"x":2}} leaves a
    // single x, with the value 2.
    for (const auto& [key, value] : group.second.Members()) Store(key, value);
  }
  return true;
}

void ConfigClass::Store(const std::string& key, Value value) {
  // `second` is true only for a new key. A replaced value therefore keeps its first place in the
  // list, and no key is listed twice.
  if (CachedKeyCollection.insert_or_assign(key, std::move(value)).second) keys_in_order_.push_back(key);
}

Value ConfigClass::Find(const std::string& key) const {
  const auto found = CachedKeyCollection.find(key);
  return found == CachedKeyCollection.end() ? Value() : found->second;
}

bool ConfigClass::LookUp(const std::string& key) const {
  const bool cached = CachedKeyCollection.contains(key);
  if (DEBUG) engine::LogInfo("{}  {}", cached ? "Load From Cache" : "Try Get From Server", key);
  return cached;
}

std::string ConfigClass::GetKeyString(const std::string& key) const {
  return CachedKeyCollection.contains(key) ? Find(key).Text() : "";
}

std::string ConfigClass::GetKeyAsync(const std::string& key) {
  return LookUp(key) ? GetKeyString(key) : GetKeyFromServer(key);
}

void ConfigClass::GetKeyFromServer(const std::string& key, ResponseCallback<> callback) {
  client_.Send(api::kConfigKey, {key}, [this, key, callback = std::move(callback)](HttpResponse<> answer) {
    if (StoreFetched(key, answer)) {
      // The server answers with an object that holds the key; the caller gets just the value's
      // text, so {"speed":5} becomes 5.
      answer.Body = GetKeyString(key);
    } else {
      answer.MarkFailed();
    }
    callback(answer);
  });
}

// Only an offline answer arrives in time to be returned.
std::string ConfigClass::GetKeyFromServer(const std::string& key) {
  // Shared with the completion, which may run long after this function has returned and its locals
  // are gone.
  const auto text = std::make_shared<std::string>();
  client_.Send(api::kConfigKey.WithoutOverlay(), {key}, [this, key, text](const HttpResponse<>& answer) {
    if (StoreFetched(key, answer)) *text = answer.Body;
  });
  return *text;
}

bool ConfigClass::StoreFetched(const std::string& key, const HttpResponse<>& answer) {
  const auto holder = answer.Succeeded() ? ParseObject(answer.Body, api::kConfigKey.path) : std::nullopt;
  if (holder) Store(key, (*holder)[key]);
  return holder.has_value();
}

void ConfigClass::SetActiveTest(std::function<void()> callback) {
  client_.Send(api::kActiveTest, [this, callback = std::move(callback)](const HttpResponse<>& answer) {
    if (answer.Succeeded() && DEBUG) engine::LogInfo("Active Test Changed To Test Device");
    // Runs after a failed answer too, so the callback can't tell whether the device was marked.
    engine::Call(callback);
  });
}

void ConfigClass::LogList() const {
  for (const std::string& key : keys_in_order_) engine::LogInfo("{}   {}", key, GetKeyString(key));
}

}  // namespace core
