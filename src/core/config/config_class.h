/// The cache of the backend's remote configuration.
#pragma once

#include <map>

#include "core/http/http_response.h"
#include "engine/base/ref.h"

namespace core {

class NewFolder;

class ConfigClass {
 public:
  explicit ConfigClass(NewFolder& client) : client_(client) {}

  /// The answer has succeeded only when it could be parsed and is in the cache.
  void GetInitialConfig(ResponseCallback<> callback);
  /// Caches every member of every object inside `text`; false, and nothing cached, when it is unreadable.
  bool Fill(const std::string& text);
  void Store(const std::string& key, engine::json::Value value);

  /// A missing, null or unreadable value gives an empty list or a record with its defaults.
  template <class T>
  T GetKey(const std::string& key) const {
    return TryGetKey<T>(key).value_or(T{});
  }
  /// Nothing for a missing, null or unreadable value; only the last is reported.
  template <class T>
  std::optional<T> TryGetKey(const std::string& key) const {
    std::optional<T> result;
    ReportingFaults(key, [&] {
      result = engine::json::Read<std::optional<T>>(Find(key), {.nulls = engine::json::Nulls::Clear});
    });
    return result;
  }
  /// The value's JSON text, or "" when it is not cached.
  std::string GetKeyString(const std::string& key) const;

  /// Calls back before it returns when the key is cached; otherwise fetches it behind the overlay.
  template <class T>
  void GetKeyAsync(const std::string& key, std::type_identity_t<ResponseCallback<T>> callback) {
    const auto deliver = [this, key, callback = std::move(callback)](const HttpResponse<>& answer) {
      std::optional<T> value = answer.Succeeded() ? TryGetKey<T>(key) : std::nullopt;
      HttpResponse<T> typed(answer.StatusCode, value.value_or(T{}), answer.Body);
      if (!value) typed.MarkFailed();
      engine::Call(callback, typed);
    };
    if (LookUp(key)) return deliver({kOk, GetKeyString(key)});
    GetKeyFromServer(key, deliver);
  }
  /// The value's JSON text. For a key that is not cached it starts a fetch and returns "".
  std::string GetKeyAsync(const std::string& key);

  /// Marks this device as a test device on the server.
  void SetActiveTest(std::function<void()> callback);
  void LogList() const;

  bool DEBUG = true;
  /// The text of the last initial answer.
  std::string AllConfigs;

 private:
  engine::json::Value Find(const std::string& key) const;
  bool LookUp(const std::string& key) const;
  /// A successful answer's body is the JSON text of the value alone.
  void GetKeyFromServer(const std::string& key, ResponseCallback<> callback);
  std::string GetKeyFromServer(const std::string& key);
  bool StoreFetched(const std::string& key, const HttpResponse<>& answer);

  NewFolder& client_;
  std::map<std::string, engine::json::Value> CachedKeyCollection;
  std::vector<std::string> keys_in_order_;
};

}  // namespace core
